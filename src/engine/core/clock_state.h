#pragma once

#include <chrono>

namespace drevan {

/// What `Clock` reads. Only the frame loop writes it.
struct ClockState {
    static ClockState& Get();

    /// Starts a frame and returns how many fixed steps it has.
    int Advance(double seconds);

    bool stepped = true;
    bool inFixedStep = false;
    int frame = 0;
    int fixedSteps = 0;
    int frameEnds = 0;
    float scale = 1;
    double delta = 0;
    double unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double skipped = 0;
    double unspentSteps = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point startDate = std::chrono::system_clock::now();
};

} // namespace drevan
