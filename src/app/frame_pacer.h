#pragma once

#include <chrono>

namespace drevan {

/// Holds the loop to 60 frames a second on any display, because the game counts frames.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// When a frame may begin, and how long it counts for.
    struct Frame {
        Time start;
        double seconds;
    };

    explicit FramePacer(Time now) : _last(now) {}

    /// A frame that is less than one period late still counts for exactly one, and the next ones make up for it:
    /// otherwise a display's jitter would give some frames no fixed step and others two.
    Frame Next(Time now);

private:
    Time _last;
};

} // namespace drevan
