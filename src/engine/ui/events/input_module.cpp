/*
 * Keeps one PointerEvent record per finger, per extra mouse button and for the hovering mouse, and
 * turns each frame's input into events from it. Track refreshes the record and its hit; then
 * Hover, Press, Release and Drag compare it with what was stored before and send what follows.
 * Press picks the objects that later steps address, so Release and Drag depend on its fields.
 * Handlers run inside these steps, so state is often changed before an event goes out.
 */
#include "engine/ui/events/input_module.h"

#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_test.h"

#include <algorithm>

namespace drevan {

SCHEMA(InputModule);

namespace {

constexpr float kRepeatClickSeconds = 0.3f;
constexpr int kHoverId = -1;

struct MouseButton {
    int id;
    Key key;
    PointerButton button;
};

constexpr MouseButton kMouseButtons[] = {
    {-2, Key::MouseRight, PointerButton::Right},
    {-3, Key::MouseMiddle, PointerButton::Middle},
};

/// Leaves what is hovered, up to the ancestors it shares with `target`, and enters the rest of the way to `target`.
void Hover(PointerEvent& pointer, Ref<SceneObject> target) {
    std::vector<Ref<SceneObject>> chain;
    for (; target; target = target->parent()) {
        chain.push_back(target);
    }
    const auto before = std::exchange(pointer.hovered, chain);
    for (const auto& object : before) {
        if (std::ranges::find(chain, object) == chain.end()) {
            SendEvent(object, &HoverListener::OnPointerExit, pointer);
        }
    }
    for (const auto& object : chain) {
        if (std::ranges::find(before, object) == before.end()) {
            SendEvent(object, &HoverListener::OnPointerEnter, pointer);
        }
    }
}

/// The nearest object whose listeners all want a drag that starts this way; failing that, `first`.
Ref<SceneObject> ChooseDragged(Ref<SceneObject> first, Vec2 travel) {
    for (auto object = first; object; object = FindListening<DragListener>(object->parent())) {
        const bool wanted = std::ranges::all_of(object->componentList(), [travel](const auto& component) {
            const auto* listener = AsListener<DragListener>(component.get());
            return !listener || listener->WantsDrag(travel);
        });
        if (wanted) {
            return object;
        }
    }
    return first;
}

} // namespace

Ref<EventSystem> InputModule::eventSystem() const {
    return GetComponent<EventSystem>();
}

void InputModule::Process() {
    SendSelectedFrame();
    ProcessPointers();
}

void InputModule::Deactivate() {
    CancelPointers();
    // The event loop calls this between passes, when no step holds a reference to a record. A
    // finger still down is then ignored until it lifts, as its record is gone.
    _pointers.clear();
}

// The records stay, because this may be running inside one of their events.
void InputModule::OnDestroy() {
    CancelPointers();
}

void InputModule::CancelPointers() {
    for (auto& [id, pointer] : _pointers) {
        const auto pressed = std::exchange(pointer.pressed, nullptr);
        const auto dragged = std::exchange(pointer.dragged, nullptr);
        SendEvent(pressed, &PointerCancelListener::OnPointerCancel, pointer);
        // An object both pressed and dragged is told once.
        if (dragged != pressed) {
            SendEvent(dragged, &PointerCancelListener::OnPointerCancel, pointer);
        }
        Hover(pointer, nullptr);
    }
    if (const auto system = eventSystem()) {
        system->Select(nullptr);
    }
}

bool InputModule::SendSelectedFrame() {
    KeyEvent event;
    SendEvent(eventSystem()->selected(), &SelectionListener::OnSelectedFrame, event);
    return event.used;
}

void InputModule::ProcessPointers() {
    if (!ProcessFingers() && Input::mousePresent()) {
        ProcessMouse();
    } else {
        // Ends the mouse's hover while fingers are down or no mouse is present.
        Forget(kHoverId);
    }
}

bool InputModule::ProcessFingers() {
    for (const Finger& finger : Input::fingers()) {
        if (!finger.indirect) {
            ProcessFinger(finger);
        }
    }
    // Indirect fingers send no events but still count here, so they too keep the mouse from being
    // processed.
    return !Input::fingers().empty();
}

void InputModule::ProcessFinger(const Finger& finger) {
    if (finger.began()) {
        Forget(kHoverId);
    } else if (!_pointers.contains(finger.id)) {
        return; // It came down while input was off.
    }
    PointerEvent& pointer = Track(finger.id, finger.position);
    if (finger.lifted()) {
        // A finger that was lifted in any phase but Ended gets its pointer-up but no click.
        Release(pointer, finger.phase == FingerPhase::Ended);
        return Forget(finger.id);
    }
    // Before the press, so that an object is entered before it gets the pointer-down.
    Hover(pointer, pointer.hit);
    if (finger.began()) {
        Press(pointer);
    }
    Drag(pointer);
}

void InputModule::ProcessMouse() {
    PointerEvent& mouse = Track(kHoverId, Input::pointerPosition());
    Hover(mouse, mouse.hit);

    for (const auto& [id, key, button] : kMouseButtons) {
        // The record outlives the release, which lets the next press of the button continue its
        // click count.
        if (!Input::Held(key) && !Input::Released(key)) {
            continue;
        }
        // `mouse` stays valid when this adds a record, since a std::map does not move its entries.
        PointerEvent& pointer = Track(id, mouse.position);
        pointer.button = button;
        if (Input::Pressed(key)) {
            Press(pointer);
        }
        if (Input::Released(key)) {
            Release(pointer, true);
        }
        Drag(pointer);
    }

    mouse.wheel = Input::wheel();
    if (mouse.wheel != Vec2(0)) {
        BubbleEvent(mouse.hit, &WheelListener::OnWheel, mouse);
    }
}

PointerEvent& InputModule::Track(int id, Vec2 position) {
    const auto [entry, isNew] = _pointers.try_emplace(id);
    PointerEvent& pointer = entry->second;
    const UiHit hit = HitTest(position);
    pointer.id = id;
    // Must come before the position is overwritten. A new record has no earlier position to
    // measure from.
    pointer.delta = isNew ? Vec2(0) : position - pointer.position;
    pointer.position = position;
    pointer.hit = hit.object;
    pointer.camera = hit.camera;
    return pointer;
}

void InputModule::Forget(int id) {
    // The record leaves the map first but lives on in the node, so the exit events can still be
    // sent with it. References to it are dead afterwards.
    if (auto node = _pointers.extract(id)) {
        Hover(node.mapped(), nullptr);
    }
}

void InputModule::Press(PointerEvent& pointer) {
    pointer.canClick = true;
    // A mouse button's record may hold the position of its last use, which would otherwise count
    // as movement now.
    pointer.delta = Vec2(0);
    pointer.dragging = false;
    // Set anew at each press, before OnDragReady, so a listener that clears it there affects this
    // drag only.
    pointer.usesDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    pointer.pressCamera = pointer.camera;

    // Runs before the pointer-down, so a selection made by that handler is not cleared again.
    if (const auto system = eventSystem();
        system && FindListening<SelectionListener>(pointer.hit) != system->selected()) {
        system->Select(nullptr);
    }

    pointer.pressed = BubbleEvent(pointer.hit, &PointerDownListener::OnPointerDown, pointer);
    if (!pointer.pressed) {
        // An object that listens only for clicks still becomes the pressed one.
        pointer.pressed = FindListening<PointerClickListener>(pointer.hit);
    }
    // Time runs from press to press: presses of one object at 1.0, 1.2 and 1.6 seconds count 1, 2
    // and 1.
    const bool repeats =
        pointer.pressed == pointer.lastPressed && Clock::unscaledTime() - pointer.clickTime < kRepeatClickSeconds;
    pointer.clickCount = repeats ? pointer.clickCount + 1 : 1;
    pointer.clickTime = Clock::unscaledTime();
    pointer.lastPressed = pointer.pressed;

    pointer.dragged = BubbleEvent(pointer.hit, &DragListener::OnDragReady, pointer);
}

void InputModule::Release(PointerEvent& pointer, bool mayClick) {
    SendEvent(pointer.pressed, &PointerUpListener::OnPointerUp, pointer);

    // The click needs the same object at both ends. If a child took the pointer-down but only its
    // parent listens for clicks, neither is clicked.
    if (mayClick && pointer.canClick && pointer.pressed &&
        FindListening<PointerClickListener>(pointer.hit) == pointer.pressed) {
        if (!pointer.primary() || AllowFingerClick()) {
            SendEvent(pointer.pressed, &PointerClickListener::OnPointerClick, pointer);
        }
    } else if (pointer.dragged && pointer.dragging) {
        BubbleEvent(pointer.hit, &DropListener::OnDrop, pointer);
    }
    // Cleared only now, so the up, click and drop handlers can still read what was pressed.
    pointer.canClick = false;
    pointer.pressed = nullptr;

    if (pointer.dragging) {
        SendEvent(pointer.dragged, &DragListener::OnDragEnd, pointer);
    }
    pointer.dragging = false;
    pointer.dragged = nullptr;
}

void InputModule::Drag(PointerEvent& pointer) {
    if (!pointer.dragged || pointer.delta == Vec2(0)) {
        return;
    }
    if (!pointer.dragging) {
        const float threshold = pointer.usesDragThreshold && eventSystem() ? eventSystem()->dragThreshold : 0;
        // Measured straight from the press point: with a threshold of 10, moving 6 right and 6 up
        // is about 8.5 and still waits.
        if (glm::distance(pointer.position, pointer.pressPosition) < threshold) {
            return;
        }
        BeginDrag(pointer);
    }
    SendEvent(pointer.dragged, &DragListener::OnDrag, pointer);
}

void InputModule::BeginDrag(PointerEvent& pointer) {
    pointer.dragged = ChooseDragged(pointer.dragged, pointer.position - pointer.pressPosition);
    pointer.dragging = true;
    SendEvent(pointer.dragged, &DragListener::OnDragBegin, pointer);
    // When a list starts to scroll under a pressed button, the button is released at once and can
    // no longer be clicked. If the pressed object is itself dragged, it stays pressed and may
    // still get its click.
    if (pointer.pressed != pointer.dragged) {
        SendEvent(pointer.pressed, &PointerUpListener::OnPointerUp, pointer);
        pointer.canClick = false;
        pointer.pressed = nullptr;
    }
}

} // namespace drevan
