/*
 * Holds the one clock state and turns each frame's length into scaled time, unscaled time and a
 * number of fixed steps. `Advance` runs once at the start of a frame; the `Clock` functions then
 * read what it stored.
 */
#include "engine/core/clock.h"

#include "engine/core/clock_state.h"

#include <algorithm>
#include <cmath>

namespace drevan {

namespace {

constexpr double kLongestFrame = 0.1;
constexpr int kMostFixedSteps = 12;

ClockState state;

} // namespace

ClockState& ClockState::Get() {
    return state;
}

int ClockState::Advance(double seconds) {
    ++frame;
    unscaledDelta = std::clamp(seconds, 0.0, kLongestFrame);
    delta = unscaledDelta * scale;
    unscaledTime += unscaledDelta;
    time += delta;
    if (stepped) {
        // A stepped frame of 0.25 s adds 0.1 to the unscaled time and 0.15 here, so `realTime`
        // still moves by the full 0.25.
        skipped += std::max(seconds - unscaledDelta, 0.0);
    }

    // The margin keeps rounding from turning one step a frame into none, then two.
    unspentSteps += delta * Clock::kFrameRate;
    const double steps = std::floor(unspentSteps + 1e-3);
    unspentSteps = std::abs(unspentSteps - steps) < 1e-3 ? 0 : unspentSteps - steps;
    // Steps beyond the limit are dropped, not carried over: a 0.1 s frame at scale 3 makes 18
    // steps, of which 12 are returned and none stay in `unspentSteps`.
    return int(std::min<double>(steps, kMostFixedSteps));
}

int Clock::frame() {
    return state.frame;
}

float Clock::delta() {
    return state.inFixedStep ? kFixedStep : float(state.delta);
}

float Clock::unscaledDelta() {
    return float(state.unscaledDelta);
}

float Clock::time() {
    return float(state.time);
}

float Clock::unscaledTime() {
    return float(state.unscaledTime);
}

double Clock::realTime() {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - state.start;
    return state.skipped + (state.stepped ? state.unscaledTime : elapsed.count());
}

double Clock::unixTime() {
    return std::chrono::duration<double>(state.startDate.time_since_epoch()).count() + realTime();
}

float Clock::scale() {
    return state.scale;
}

void Clock::SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

bool Clock::stepped() {
    return state.stepped;
}

void Clock::Skip(double seconds) {
    state.skipped += seconds;
}

} // namespace drevan
