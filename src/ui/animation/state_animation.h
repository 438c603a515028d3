#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Waits, fades in, holds and fades out, in real time, and reports the fades as a value from 0 to 1.
/// It repeats until it is switched off or given new data.
class StateAnimation final : public Component {
public:
    NESTED_ENUM(State, None = -1, Wait, In, Keep, Out, Finish);

    /// Starts over. Phases of no length pass within the call.
    void SetData(float inWaitTime, float inTime, float outWaitTime, float outTime, Callback<void(float)> updateCallback,
                 Callback<void()> finishCallback);
    void SetData(float inoutTime, Callback<void(float)> updateCallback, Callback<void()> finishCallback) {
        SetData(0, inoutTime, 0, inoutTime, std::move(updateCallback), std::move(finishCallback));
    }
    /// Time goes on while it is off, so a fade may jump when it comes back.
    void SetEnable(bool enable) { SetEnabled(enable); }

private:
    COMPONENT(StateAnimation, Component);
    void OnFrame() override;
    void NextState();

    State _state = State::None;
    /// The last phase that was timed, which is still `Out` between two cycles.
    State _phase = State::None;
    std::array<float, 4> _lengths{};
    double _startTime = 0;
    Callback<void(float)> _onUpdateCallback;
    Callback<void()> _onFinishCallback;
};

} // namespace drevan
