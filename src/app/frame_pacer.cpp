/*
 * Paces the game in whole periods: the pacer's time moves by multiples of the period, and the loop
 * sleeps until it, pumps events, steps the engine and presents.
 */
#include "app/frame_pacer.h"

#include "engine/core/clock.h"
#include "engine/device/event_pump.h"
#include "engine/device/input.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

#include <thread>

namespace drevan {

FramePacer::Frame FramePacer::Next(Time now) {
    // The fraction stays in `_last`: 2.5 periods late counts two, and the half is left for the
    // next frame. Under one period still counts one, which puts the start after `now`.
    const int64_t periods = std::max<int64_t>(1, (now - _last) / kPeriod);
    _last += periods * kPeriod;
    return {_last, double(periods) / Clock::kFrameRate};
}

FrameLoop::FrameLoop(Engine& engine, Window& window)
    : _engine(engine), _window(window), _pacer(std::chrono::steady_clock::now()) {}

bool FrameLoop::resting() const {
    return _engine.paused() || (_window.stillFrames() >= kRestFrames && Input::away());
}

void FrameLoop::RunFrame() {
    if (resting()) {
        for (int period = 1; period <= kRestFrames; ++period) {
            std::this_thread::sleep_until(_pacer.Due(period));
            if (EventsWaiting()) {
                break;
            }
        }
    }
    const FramePacer::Frame frame = _pacer.Next(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frame.start);
    PumpEvents();
    _engine.Step(frame.seconds);
    if (!_engine.paused()) {
        _window.Present();
    }
}

} // namespace drevan
