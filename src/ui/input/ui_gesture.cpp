/*
 * Rebuilds the touch data from the raw fingers at each `Update`, then reads a pinch or, without
 * two moving fingers, the wheel. `Reset` clears the flags and counts but not the slots or `Zoom`,
 * so readers must check the former first.
 */
#include "ui/input/ui_gesture.h"

#include "engine/device/screen.h"

#include <algorithm>

namespace drevan::Zb {

Vec2 DataInput::ConvertWorldPosition(Vec2 touchPosition) {
    // On a screen of 1000 by 500, (750, 125) gives (0.25, -0.25).
    return touchPosition / Screen::size() - 0.5f;
}

void UIGesture::Reset() {
    m_InputData.IsTouch = false;
    m_InputData.IsPinch = false;
    m_InputData.TouchCount = 0;
    m_InputData.TapCount = 0;
}

void UIGesture::Update() {
    Reset();
    DataInput& data = m_InputData;

    // The mouse arrives as the first finger.
    const auto fingers = Input::fingers();
    // The cap keeps the loop within the arrays; a sixth finger is ignored.
    data.TouchCount = std::min(DataInput::kSlots, int(fingers.size()));
    data.IsTouch = data.TouchCount > 0;
    for (size_t slot = 0; slot < size_t(data.TouchCount); ++slot) {
        data.TouchPhase[slot] = fingers[slot].phase;
        data.TouchPos[slot] = fingers[slot].position;
        data.DeltaPos[slot] = fingers[slot].delta;
        data.TapCount = std::max(data.TapCount, fingers[slot].tapCount);
    }

    if (CheckPinchTouch()) {
        ReadPinch(fingers[0], fingers[1]);
    } else if (Input::wheel().y != 0) {
        // Forward zooms in, as in map programs: as the fingers of a pinch moving apart do.
        data.Zoom = -glm::sign(Input::wheel().y) * MOUSE_WHEEL_ZOOM_VALUE;
        data.IsPinch = true;
    }
}

bool UIGesture::CheckPinchTouch() const {
    return m_InputData.TouchCount == 2 && m_InputData.TouchPhase[0] == FingerPhase::Moved &&
           m_InputData.TouchPhase[1] == FingerPhase::Moved;
}

void UIGesture::ReadPinch(const Finger& first, const Finger& second) {
    const auto fastEnough = [](const Finger& finger) {
        // Compares distances, so a `deltaTime` of 0 is never a divisor. Over 0.02 s a finger must
        // move more than 0.1 pixels.
        return glm::length(finger.delta) > MIN_PINCH_SPEED * finger.deltaTime;
    };
    const float now = glm::distance(first.position, second.position);
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    // Fingers 200 pixels apart before and 180 now give +0.04. Two that move in parallel keep their
    // distance, which gives 0 and no pinch.
    m_InputData.Zoom = fastEnough(first) && fastEnough(second) ? glm::sign(before - now) * PINCH_ZOOM_VALUE : 0;
    m_InputData.IsPinch = m_InputData.Zoom != 0;
}

} // namespace drevan::Zb
