#pragma once

struct SDL_Window;

namespace drevan {

/// Notices when the X server takes the window away: destroyed by another client or a window manager, or the whole
/// connection closed on the game. Xlib's own answer to either is to print the error and end the process at once,
/// before the save and everything else is shut down. While this watch lives, the errors about the lost window are
/// swallowed and `lost` turns true, as it does when the server reports the window destroyed, so that the game can end
/// as after its own close. Outside X it watches nothing.
class X11WindowWatch {
public:
    X11WindowWatch() = default;
    /// Takes in the errors left by the window's own teardown; the window must be destroyed before this.
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    /// Starts watching that window. One window at a time.
    void Watch(SDL_Window* window);
    /// Gone, with the window alone or the whole connection: SDL can tear down nothing of it any more.
    bool lost() const;
    /// Looks for the loss in what the server has sent, without waiting, as `lost` does not: for long stretches of
    /// work between two polls of events, such as a frame that sends a new screen's pictures. It looks at most every
    /// few milliseconds, however often it is asked, so that it may be asked between any two draws.
    bool Look();
};

} // namespace drevan
