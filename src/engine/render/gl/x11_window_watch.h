#pragma once

struct SDL_Window;

namespace drevan {

/// Notices when the X server takes the window away: destroyed by another client or a window manager, or the whole
/// connection closed on the game. Xlib's own answer to either is to print the error and end the process at once,
/// before the save and everything else is shut down. While this watch lives, the errors about the lost window are
/// swallowed and `lost` turns true, so that the game can end as after its own close. Outside X it watches nothing.
class X11WindowWatch {
public:
    X11WindowWatch() = default;
    /// Takes in the errors left by the window's own teardown; the window must be destroyed before this.
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    /// Starts watching that window. One window at a time.
    void Watch(SDL_Window* window);
    bool lost() const;
    /// The whole connection to the X server is gone; nothing of the window can be torn down any more.
    bool connectionLost() const;
};

} // namespace drevan
