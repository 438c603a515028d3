/*
 * Polls the input device each frame and turns it into navigation events for the selected object,
 * then handles the pointers. Navigation stops at the first stage whose event was used: the
 * selected object's frame event, then a move, then submit and cancel. The pointers are processed
 * whatever the navigation did. The repeat of a held direction rests on the time, direction and
 * count of the last move, which `SendMove` alone updates.
 */
#include "ui/input/custom_input_module.h"

#include "engine/device/input.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "ui/pages/ui_base.h"

namespace drevan {

SCHEMA(CustomInputModule, FIELDS(horizontalAxis, verticalAxis, submitButton, cancelButton, inputActionsPerSecond,
                                 repeatDelay, forceModuleActive));

namespace {

constexpr float kMoveDeadZone = 0.6f;

Vec2 DirectionOf(Vec2 movement) {
    if (glm::length(movement) < kMoveDeadZone) {
        return Vec2(0);
    }
    // Keeps the longer axis and makes it a unit step: (0.8, -0.3) gives (1, 0). On a tie the
    // vertical one wins.
    return glm::sign(std::abs(movement.x) > std::abs(movement.y) ? Vec2(movement.x, 0) : Vec2(0, movement.y));
}

} // namespace

void CustomInputModule::TrackPointer() {
    // The two positions differ just when the pointer has moved since the last call, which is what
    // `WantsToActivate` tests.
    m_LastMousePosition = std::exchange(m_MousePosition, Input::pointerPosition());
}

bool CustomInputModule::WantsToActivate() const {
    // The wheel counts too, or it would be dead after input was off until the mouse had been moved.
    return Super::WantsToActivate() &&
           (forceModuleActive || Input::ActionPressed(submitButton) || Input::ActionPressed(cancelButton) ||
            RawMovement() != Vec2(0) || m_MousePosition != m_LastMousePosition || !Input::fingers().empty() ||
            Input::wheel() != Vec2(0) || !Input::typing().empty());
}

void CustomInputModule::Activate() {
    Super::Activate();
    m_MousePosition = m_LastMousePosition = Input::pointerPosition();
    const auto system = eventSystem();
    system->Select(system->selected() ? system->selected() : system->firstSelected);
}

void CustomInputModule::Process() {
    const Ref<EventSystem> system = eventSystem();
    if (!SendSelectedFrame() && system && system->sendsNavigation && !SendMove()) {
        SendSubmitAndCancel();
    }
    // Must come before the pointers: `AllowFingerClick` lets through only the click that finds the
    // count at 0.
    _clicksThisFrame = 0;
    ProcessPointers();
}

Vec2 CustomInputModule::RawMovement() const {
    const auto read = [](const std::string& axis) {
        // In the frame of the press the axis counts in full, so a reading of 0.1 becomes 1 and
        // passes the dead zone at once.
        return Input::ActionPressed(axis) ? glm::sign(Input::Axis(axis)) : Input::Axis(axis);
    };
    return {read(horizontalAxis), read(verticalAxis)};
}

bool CustomInputModule::SendMove() {
    const Vec2 movement = RawMovement();
    if (movement == Vec2(0)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    const bool sameWay = glm::dot(movement, m_LastMoveVector) > 0;
    // With the defaults, a held direction moves at once, again after 0.5 s, and then every 0.1 s.
    // A turn of 90 degrees or more starts the count again.
    const float pause = sameWay && m_ConsecutiveMoveCount == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    const bool fresh = Input::ActionPressed(horizontalAxis) || Input::ActionPressed(verticalAxis);
    if (!fresh && Clock::unscaledTime() <= m_PrevActionTime + pause) {
        return false;
    }

    KeyEvent event{DirectionOf(movement)};
    if (event.direction == Vec2(0)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    SendEvent(eventSystem()->selected(), &NavigationListener::OnNavigate, event);
    m_ConsecutiveMoveCount = sameWay ? m_ConsecutiveMoveCount + 1 : 1;
    m_PrevActionTime = Clock::unscaledTime();
    m_LastMoveVector = movement;
    // A move that nobody used returns false, so submit and cancel are still tried in that frame.
    return event.used;
}

void CustomInputModule::SendSubmitAndCancel() {
    const Ref<SceneObject> selected = eventSystem()->selected();
    KeyEvent event;
    if (Input::ActionPressed(submitButton)) {
        SendEvent(selected, &NavigationListener::OnSubmitKey, event);
    }
    if (Input::ActionPressed(cancelButton)) {
        SendEvent(selected, &NavigationListener::OnCancelKey, event);
        // The cancel key is the back key: what the selected control did with it, the pages must not do again.
        if (event.used) {
            UIBase::UseBackKeyInThisFrame();
        }
    }
}

} // namespace drevan
