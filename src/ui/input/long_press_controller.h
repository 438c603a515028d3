#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace drevan {

/// Which of a pair of up and down buttons is being held.
ENUM(LongPressMode, None, Up, Down);

/// Repeats a step while an up or down button is held, first slowly and then fast. A tap steps once, on release.
class LongPressController {
public:
    /// A step every `firstInterval` seconds until the hold has lasted `nextInterval`, then every `secondInterval`.
    void Initialize(float firstInterval, float secondInterval, float nextInterval, Callback<void()> up,
                    Callback<void()> down);

    LongPressMode longPressMode() const { return _longPressMode; }

    void OnLongUp() { _longPressMode = LongPressMode::Up; }
    void OnLongDown() { _longPressMode = LongPressMode::Down; }
    void OnLongUpRelase();
    void OnLongDownRelase();

    /// The owner calls it every frame.
    void UpdateLongPress();
    /// Ends the hold; false when there was none.
    bool ResetPress();

private:
    float _firstIntervalTime = 0;
    float _secondIntervalTime = 0;
    float _nextIntervalTime = 0;
    float _longPressTime = 0;
    float _longPressIntervalTime = 0;
    LongPressMode _longPressMode = LongPressMode::None;
    Callback<void()> upCallback;
    Callback<void()> downCallback;
};

} // namespace drevan
