#pragma once

#include "engine/core/clock.h"

#include <chrono>

namespace drevan {

class Engine;
class Window;

/// Holds the loop to 60 frames a second on any display, because the game counts frames.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::nanoseconds kPeriod =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::kFrameRate;

    /// When a frame may begin, and how long it counts for.
    struct Frame {
        Time start;
        double seconds;
    };

    explicit FramePacer(Time now) : _last(now) {}

    /// A frame that is less than one period late still counts for exactly one, and the next ones make up for it:
    /// otherwise a display's jitter would give some frames no fixed step and others two.
    Frame Next(Time now);
    /// When the frame that counts for that many periods would begin.
    Time Due(int periods) const { return _last + periods * kPeriod; }

private:
    Time _last;
};

/// The game's frames on the wall clock. Each waits for its time, hands on what the window system reported meanwhile,
/// runs the engine's frame and shows it, unless the game is paused (minimised). A frame that would show what the
/// window shows already draws nothing (`Window::Present`), so a still screen costs its logic and the print of its
/// frame. Where nothing moves, the loop rests: while the player is away (`Input::away`) and the screen has shown
/// nothing new for `kRestFrames` frames, or while the game is paused, one frame counts for `kRestFrames` periods, which
/// it spends asleep, unless the window system reports something first: a touch, a key or a change of the window ends
/// the rest at once, and the frames that follow count one period each again. What changes by itself, a countdown, a
/// download that arrives or an animation that a timer starts, shows within a tenth of a second and brings the loop back
/// to every period. The game's clock runs on as ever; only what counts frames, rather than time, counts fewer of them
/// while it rests.
class FrameLoop {
public:
    static constexpr int kRestFrames = 6;

    FrameLoop(Engine& engine, Window& window);

    void RunFrame();
    /// Whether the next frame rests.
    bool resting() const;

private:
    Engine& _engine;
    Window& _window;
    FramePacer _pacer;
};

} // namespace drevan
