#pragma once

#include "engine/device/input.h"

#include <array>

namespace drevan::Zb {

/// The fingers of one frame. Slots beyond `TouchCount` keep what earlier frames left in them.
struct DataInput {
    static constexpr int kSlots = 5;

    std::array<FingerPhase, kSlots> TouchPhase{};
    int TouchCount = 0;
    int TapCount = 0;
    bool IsTouch = false;
    bool IsPinch = false;
    /// Means something only while `IsPinch`. Positive for closing fingers, and for the wheel turned away.
    float Zoom = 0;
    /// Screen pixels.
    std::array<Vec2, kSlots> TouchPos{};
    std::array<Vec2, kSlots> DeltaPos{};

    /// The centre of the screen is (0, 0) and its edges are at a half.
    static Vec2 ConvertWorldPosition(Vec2 touchPosition);
};

/// Reads raw fingers, whatever lies under them, and turns a pinch or the wheel into a zoom.
class UIGesture {
public:
    /// Pixels a second.
    static constexpr float MIN_PINCH_SPEED = 5;
    static constexpr float PINCH_ZOOM_VALUE = 0.04f;
    static constexpr float MOUSE_WHEEL_ZOOM_VALUE = 0.25f;

    const DataInput& inputData() const { return m_InputData; }

    /// The owner calls it once a frame.
    void Update();
    void Reset();
    /// Exactly two fingers, both moving.
    bool CheckPinchTouch() const;

private:
    void ReadPinch(const Finger& first, const Finger& second);

    DataInput m_InputData;
};

} // namespace drevan::Zb
