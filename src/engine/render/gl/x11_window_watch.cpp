#include "engine/render/gl/x11_window_watch.h"

#include <dlfcn.h>

#include <chrono>
#include <map>
#include <mutex>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace drevan {
namespace {

/// A drawable's size as the server last gave it.
struct Geometry {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
};

std::mutex geometriesLock;
std::map<Drawable, Geometry> geometries;

/// What the handlers see. Xlib calls them on the thread that made the request, which is the main thread.
struct Watched {
    Display* display = nullptr;
    ::Window window = 0;
    bool lost = false;
    bool connectionLost = false;
    /// The first of the GLX extension's error codes, of which its own for a drawable or window that is gone: a
    /// swap of the window's buffers after it went fails with one.
    int glxErrors = -1;
    XErrorHandler previous = nullptr;
    XIOErrorHandler previousIo = nullptr;
    std::chrono::steady_clock::time_point lookedAt;
};

Watched watched;

int OnError(Display* display, XErrorEvent* error) {
    constexpr int kGlxBadDrawable = 2;
    constexpr int kGlxBadWindow = 12;
    const int code = error->error_code;
    const bool glxGone = watched.glxErrors >= 0 &&
                         (code == watched.glxErrors + kGlxBadDrawable || code == watched.glxErrors + kGlxBadWindow);
    const bool windowGone =
        (code == BadWindow || code == BadDrawable || glxGone) && error->resourceid == watched.window;
    // Once the window is gone, what is still done to it (drawing, the input grabs, its own destruction) fails too.
    if (display == watched.display && (watched.lost || windowGone)) {
        watched.lost = true;
        return 0;
    }
    return watched.previous ? watched.previous(display, error) : 0;
}

int OnConnectionLost(Display* display) {
    if (display == watched.display) {
        watched.lost = true;
        watched.connectionLost = true;
        return 0;
    }
    return watched.previousIo ? watched.previousIo(display) : 0;
}

/// The window's own destruction, reported by the server whoever destroyed it: also when it went as a part of another
/// client's window, such as a window manager's frame, which brings no error until the game draws, and none at all to a
/// game that draws nothing new.
int OnEvent(void* /*data*/, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& message = event->syswm.msg->msg.x11.event;
        if (message.type == DestroyNotify && message.xdestroywindow.window == watched.window) {
            watched.lost = true;
        }
    }
    return 0;
}

/// Called in place of Xlib's exit; returning lets the game go on to its end. Xlib then makes every later call on
/// this display fail quietly.
void OnConnectionLostExit(Display* /*display*/, void* /*data*/) {
    watched.lost = true;
    watched.connectionLost = true;
}

} // namespace

void X11WindowWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    watched = {.display = info.info.x11.display, .window = info.info.x11.window};
    int opcode = 0;
    int firstEvent = 0;
    if (!XQueryExtension(watched.display, "GLX", &opcode, &firstEvent, &watched.glxErrors)) {
        watched.glxErrors = -1;
    }
    watched.previous = XSetErrorHandler(OnError);
    watched.previousIo = XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(watched.display, OnConnectionLostExit, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnEvent, nullptr);
}

bool X11WindowWatch::lost() const {
    return watched.lost;
}

bool X11WindowWatch::Look() {
    constexpr auto kLookEvery = std::chrono::milliseconds(5);
    const auto now = std::chrono::steady_clock::now();
    if (!watched.display || watched.lost || now - watched.lookedAt < kLookEvery) {
        return watched.lost;
    }
    watched.lookedAt = now;
    // Reads what has come without flushing or waiting: a connection closed on the game calls the handler that marks
    // it lost, and the window's destruction waits in the queue for the next poll of events, which it need not.
    XEventsQueued(watched.display, QueuedAfterReading);
    XEvent destroyed;
    if (!watched.lost && XCheckTypedWindowEvent(watched.display, watched.window, DestroyNotify, &destroyed)) {
        watched.lost = true;
    }
    return watched.lost;
}

X11WindowWatch::~X11WindowWatch() {
    if (!watched.display) {
        return;
    }
    SDL_DelEventWatch(OnEvent, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    if (!watched.connectionLost) {
        // The errors of the window's destruction arrive with the next reply: take them in here rather than let
        // them reach the handler that SDL puts back when it closes the display.
        XSync(watched.display, False);
    }
    XSetErrorHandler(watched.previous);
    XSetIOErrorHandler(watched.previousIo);
    watched = {};
}

} // namespace drevan

/// The software GL driver asks the window's size of the server before it draws a frame after a swap, and takes the
/// answer even when the call fails: once the connection is gone, as when another program kills the window, it then
/// sizes its framebuffer from whatever its stack held, and its drawing threads write outside it. A failed call here
/// answers with what the server last said of that drawable, so that the frame in flight goes to the framebuffer it
/// had; the game then learns of the loss and ends. Every other caller sees Xlib's own answer. The executable exports
/// this in place of Xlib's (see cmake/libraries.cmake), which it calls for the answer.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, ::Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
    using Query = Status (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    static const auto xlib = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "XGetGeometry"));
    drevan::Geometry answer;
    const Status status = xlib(display, drawable, &answer.root, &answer.x, &answer.y, &answer.width, &answer.height,
                               &answer.border, &answer.depth);
    {
        const std::scoped_lock lock(drevan::geometriesLock);
        if (status) {
            drevan::geometries[drawable] = answer;
        } else if (const auto known = drevan::geometries.find(drawable); known != drevan::geometries.end()) {
            answer = known->second;
        }
    }
    *root = answer.root;
    *x = answer.x;
    *y = answer.y;
    *width = answer.width;
    *height = answer.height;
    *border = answer.border;
    *depth = answer.depth;
    return status;
}
