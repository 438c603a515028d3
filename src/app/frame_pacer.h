#pragma once

#include <chrono>

namespace drevan {

class Engine;
class Window;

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

/// The game's frames on the wall clock. Each waits for its time, hands on what the window system reported meanwhile,
/// runs the engine's frame and shows it, unless the game is paused (minimised). A frame that would show what the
/// window shows already draws nothing (`Window::Present`), so a still screen costs its logic and the print of its
/// frame. While the player is away (`Input::away`) a still screen is looked at only every `kAwayLookEvery` frames:
/// what changes by itself then, a countdown or an animation that a timer starts, shows within a tenth of a second,
/// and everything runs as ever, since only the drawing waits.
class FrameLoop {
public:
    static constexpr int kAwayLookEvery = 6;

    FrameLoop(Engine& engine, Window& window);

    void RunFrame();

private:
    Engine& _engine;
    Window& _window;
    FramePacer _pacer;
    int _unlooked = 0;
};

} // namespace drevan
