/*
 * Queues input events as they are pushed and, at the Begin phase of a frame, applies them to one
 * shared state that the `Input` functions read. Each Begin first clears what belonged to the last
 * frame, then applies events from the front until one has to wait. That event and those behind it
 * stay queued, so order is kept and short taps, flicks and key strokes remain visible. Pause,
 * Resume and Quit travel through the same queue and are passed on to the engine and the desktop.
 */
#include "engine/device/input.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/device/desktop.h"
#include "engine/scene/engine.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

namespace drevan {

namespace {

// Counted from the last lift to the next touch, while the pixels below are the distance between
// those two points; both limits are exclusive.
constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kDoubleTapPixels = 40;

using KeySet = std::bitset<size_t(Key::Count) + 1>;

// `Key::Count` stands for no key. `KeySet` has a bit for it that is never set, so such a side can
// be looked up like any other and reads as up.
struct Action {
    std::string_view name;
    Key negative;
    Key positive;
};

constexpr Action kActions[] = {
    {"Horizontal", Key::Left, Key::Right},
    {"Vertical", Key::Down, Key::Up},
    {"Submit", Key::Count, Key::Enter},
    {"Cancel", Key::Count, Key::Escape},
};

// An unknown name yields an action with no keys, so its axis is 0 and it is never pressed.
Action FindAction(std::string_view name) {
    const auto* found = std::ranges::find(kActions, name, &Action::name);
    return found != std::end(kActions) ? *found : Action{name, Key::Count, Key::Count};
}

class InputState final : public Service {
public:
    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Begin) {
            return;
        }
        ForgetLastFrame();
        // Stops at the first event that must wait instead of passing over it; later events would
        // otherwise overtake it.
        while (!queue.empty() && !MustWait(queue.front())) {
            const InputEvent event = std::move(queue.front());
            queue.pop_front();
            Apply(event);
        }
    }

    std::deque<InputEvent> queue;
    std::vector<Finger> fingers;
    std::vector<InputEvent> typing;
    std::optional<Rect> textEntryArea;
    KeySet held, pressed, released;
    Vec2 pointer{0};
    Vec2 wheel{0};
    bool mousePresent = false;
    bool back = false;
    bool focused = true;
    /// When the player last did something, in unscaled seconds.
    float lastActivity = 0;

private:
    /// What is kept of a finger beyond its public record.
    struct Trail {
        int id;
        // When the finger came down or, later, the last frame in which it moved, in unscaled
        // seconds.
        float changedAt;
        // Whether it moved in a frame before this one; `MustWait` needs this to let a drag end.
        bool movedEarlier = false;
    };

    void ForgetLastFrame() {
        for (Finger& finger : fingers) {
            // Trails are updated and dropped while their fingers are still listed, because
            // `TrailOf` and the erasure both go by the finger's id. The lifted fingers themselves
            // go only afterwards, having been visible for one whole frame.
            TrailOf(finger).movedEarlier |= finger.phase == FingerPhase::Moved;
            if (finger.lifted()) {
                std::erase_if(_trails, [&](const Trail& trail) { return trail.id == finger.id; });
            }
        }
        std::erase_if(fingers, [](const Finger& finger) { return finger.lifted(); });
        for (Finger& finger : fingers) {
            finger.phase = FingerPhase::Stationary;
            finger.delta = Vec2(0);
        }
        typing.clear();
        pressed.reset();
        released.reset();
        wheel = Vec2(0);
        back = false;
    }

    Finger* Find(int id) {
        const auto found = std::ranges::find(fingers, id, &Finger::id);
        return found != fingers.end() ? &*found : nullptr;
    }

    // Every listed finger must have a trail, as the result is not checked. `PutDown` adds both and
    // `ForgetLastFrame` removes both.
    Trail& TrailOf(const Finger& finger) { return *std::ranges::find(_trails, finger.id, &Trail::id); }

    // Down, move and up queued together take three frames: the first shows Began, the second
    // Moved, and in the third `movedEarlier` is set and the finger ends.
    bool MustWait(const InputEvent& event) {
        const Finger* finger = Find(event.finger);
        switch (event.kind) {
        // A finger lifted in this frame is still listed, and `PutDown` would ignore a new contact
        // with its id.
        case InputEvent::Kind::FingerDown: return finger && finger->lifted();
        case InputEvent::Kind::FingerMove: return finger && finger->began();
        case InputEvent::Kind::FingerUp:
            // A flick that fits into one frame must still be seen as a drag before it ends.
            return finger &&
                   (finger->began() || (finger->phase == FingerPhase::Moved && !TrailOf(*finger).movedEarlier));
        case InputEvent::Kind::MouseMove:
        // Keeps the pointer where it was when the wheel turned, so that the scroll goes to what
        // lay under it.
        case InputEvent::Kind::MouseLeave: return wheel != Vec2(0);
        // A press and a release fit into one frame, but a second press would vanish in bits that
        // are already set.
        case InputEvent::Kind::KeyDown: return pressed[size_t(event.key)] && released[size_t(event.key)];
        case InputEvent::Kind::KeyUp:
            // Shift must read as held for the keys that were struck under it.
            return event.key == Key::Shift && !typing.empty();
        default: return false;
        }
    }

    void Apply(const InputEvent& event) {
        using enum InputEvent::Kind;
        // What the player does; the pointer leaving the window or the system's notices are not that.
        if (event.kind <= Composition && event.kind != MouseLeave) {
            lastActivity = Clock::unscaledTime();
        }
        switch (event.kind) {
        case FingerDown: return PutDown(event);
        case FingerMove:
        case FingerUp: return MoveOrLift(event);
        case MouseMove:
            mousePresent = true;
            pointer = event.position;
            return;
        case MouseLeave: mousePresent = false; return;
        case Wheel: wheel += event.position; return;
        case KeyDown: return PressKey(event);
        case KeyUp:
            // Only a held key counts as released, so the late key-up of a key that lost focus
            // already let go is not reported again. An earlier release in this frame is kept.
            released[size_t(event.key)] = released[size_t(event.key)] || held[size_t(event.key)];
            held.reset(size_t(event.key));
            return;
        case Text:
        case Composition: return typing.push_back(event);
        case FocusGained: focused = true; return;
        case FocusLost: return LoseFocus();
        case Pause:
        case Resume: return Engine::current()->SetPaused(event.kind == Pause);
        case Quit: return Desktop::Quit();
        }
    }

    void PutDown(const InputEvent& event) {
        if (Find(event.finger)) {
            return;
        }
        // Compared with the last finger lifted, whatever its id. A lift at 10.0 s and a touch at
        // 10.2 s, 10 pixels away, give `tapCount` 2; another in time gives 3.
        const bool repeats = Clock::unscaledTime() - _lastLiftTime < kDoubleTapSeconds &&
                             glm::distance(event.position, _lastLifted.position) < kDoubleTapPixels;
        fingers.push_back({.id = event.finger,
                           .position = event.position,
                           .tapCount = repeats ? _lastLifted.tapCount + 1 : 1,
                           .indirect = event.indirect});
        _trails.push_back({event.finger, Clock::unscaledTime()});
        pointer = event.position;
    }

    void MoveOrLift(const InputEvent& event) {
        Finger* finger = Find(event.finger);
        // Late moves and releases of a finger that lost focus cancelled end here.
        if (!finger || finger->lifted()) {
            return;
        }
        if (event.position != finger->position) {
            // Only the first move of a frame finds the finger stationary. Later ones add to
            // `delta` but leave the time alone, which would otherwise shrink to 0. A finger that
            // moved at 2.00 s and again at 2.05 s gets 0.05.
            if (finger->phase == FingerPhase::Stationary) {
                finger->deltaTime =
                    Clock::unscaledTime() - std::exchange(TrailOf(*finger).changedAt, Clock::unscaledTime());
            }
            finger->delta += event.position - finger->position;
            finger->position = pointer = event.position;
            finger->phase = FingerPhase::Moved;
        }
        if (event.kind == InputEvent::Kind::FingerUp) {
            finger->phase = FingerPhase::Ended;
            // A copy, since the finger leaves the list at the next Begin. The release's own
            // movement has been added above, so this is where it really lifted.
            _lastLifted = *finger;
            _lastLiftTime = Clock::unscaledTime();
        }
    }

    void PressKey(const InputEvent& event) {
        if (event.key == Key::Count) {
            return;
        }
        // Recorded before the check for a held key, so that repeats reach `typing` while `pressed`
        // is set only by the first press.
        typing.push_back(event);
        if (!held[size_t(event.key)]) {
            held.set(size_t(event.key));
            pressed.set(size_t(event.key));
            // During text entry Escape stays an ordinary key in `typing` and does not also count
            // as back.
            back |= event.key == Key::Escape && !textEntryArea;
        }
    }

    void LoseFocus() {
        focused = false;
        // The key-ups may go to another window, so held keys are let go here. Fingers are
        // cancelled rather than ended, and `_lastLifted` is left alone, so they do not count
        // towards a double tap.
        released |= held;
        held.reset();
        for (Finger& finger : fingers) {
            if (!finger.lifted()) {
                finger.phase = FingerPhase::Cancelled;
            }
        }
    }

    std::vector<Trail> _trails;
    Finger _lastLifted;
    // Makes a touch at time 0 a first tap: 0 - (-0.3) is not below 0.3.
    float _lastLiftTime = -kDoubleTapSeconds;
};

InputState& State() {
    return GetService<InputState>();
}

// The earliest finger still listed. One that lifted stays first until the next Begin, even when
// others are down.
const Finger* FirstFinger() {
    return State().fingers.empty() ? nullptr : &State().fingers.front();
}

} // namespace

namespace Input {

// Only queues: the state read in this frame does not change until a Begin phase applies the event.
void Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

// Both normally land in one frame, where `Pressed` and `Released` are true and `Held` is false.
// Shift's release waits a frame, because its own press is in `typing`.
void PushKeyStroke(Key key) {
    Push(InputEvent::KeyDown(key));
    Push(InputEvent::KeyUp(key));
}

float idleSeconds() {
    const InputState& state = State();
    // A finger resting on the screen sends no events, so the time of the last activity alone would
    // make the player look idle.
    if (std::ranges::any_of(state.fingers, [](const Finger& finger) { return !finger.lifted(); })) {
        return 0;
    }
    return std::max(0.0f, Clock::unscaledTime() - state.lastActivity);
}

bool drained() {
    return State().queue.empty();
}

std::span<const Finger> fingers() {
    return State().fingers;
}
bool primaryPressed() {
    return FirstFinger() && FirstFinger()->began();
}
bool primaryHeld() {
    return FirstFinger() && !FirstFinger()->lifted();
}
bool primaryReleased() {
    return FirstFinger() && FirstFinger()->lifted();
}
Vec2 pointerPosition() {
    return FirstFinger() ? FirstFinger()->position : State().pointer;
}

bool mousePresent() {
    return State().mousePresent;
}
Vec2 wheel() {
    return State().wheel;
}

bool Held(Key key) {
    return State().held[size_t(key)];
}
bool Pressed(Key key) {
    return State().pressed[size_t(key)];
}
bool Released(Key key) {
    return State().released[size_t(key)];
}
bool backPressed() {
    return State().back;
}

float Axis(std::string_view name) {
    const Action action = FindAction(name);
    // `Pressed` catches a key struck and let go within one frame, which is no longer held.
    // Opposite keys cancel out: 1 - 1 is 0.
    const auto down = [](Key key) { return float(Held(key) || Pressed(key)); };
    return down(action.positive) - down(action.negative);
}

bool ActionPressed(std::string_view name) {
    const Action action = FindAction(name);
    return Pressed(action.positive) || Pressed(action.negative);
}

// Only notes the area; the event pump reads it at its next run and switches the system's text
// input to match.
void BeginTextEntry(const Rect& area) {
    State().textEntryArea = area;
}
void EndTextEntry() {
    State().textEntryArea.reset();
}
std::optional<Rect> textEntryArea() {
    return State().textEntryArea;
}
// A view of the live list, which the next Begin clears; copy what has to last longer.
std::span<const InputEvent> typing() {
    return State().typing;
}

bool focused() {
    return State().focused;
}

} // namespace Input

} // namespace drevan
