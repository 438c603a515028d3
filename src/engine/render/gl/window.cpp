#include "engine/render/window.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/screen.h"
#include "engine/render/frame.h"
#include "engine/render/frame_print.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/gl/x11_window_watch.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

constexpr int kReferenceWidth = 750;
constexpr int kReferenceHeight = 1334;

Window* currentWindow = nullptr;
Window::ScenePictures findScenePictures = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw WindowError(what + " (" + SDL_GetError() + ")");
}

/// SDL's video subsystem, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // SDL drops a click that comes within a few milliseconds of the focus, as a window manager's click to
        // focus does: every click counts.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const bool offscreenAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display to open a window on");
        }
        // SDL falls back on it silently, and the game would run where nobody can see it.
        if (isOffscreen() && !offscreenAskedFor) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw WindowError("there is no display to open a window on (SDL_VIDEODRIVER=offscreen runs without one)");
        }
    }
    ~Video() {
        if (!_abandoned) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    static bool isOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }
    /// For a display whose connection is gone, which cannot be closed.
    void Abandon() { _abandoned = true; }

private:
    bool _abandoned = false;
};

/// What a window may take of the screen's work area, which leaves out the desktop's panels: the margin is for the
/// title bar. None offscreen, or when the system does not say.
std::optional<glm::ivec2> WorkArea() {
    SDL_Rect desktop{};
    if (Video::isOffscreen() || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
        return std::nullopt;
    }
    return glm::ivec2(desktop.w, desktop.h * 92 / 100);
}

glm::ivec2 FirstSize(const WindowOptions& options) {
    const std::optional<glm::ivec2> room = WorkArea();
    if (options.width > 0 && options.height > 0) {
        const glm::ivec2 asked = glm::min(glm::ivec2(options.width, options.height), kMaxPictureSide);
        if (!room || glm::all(glm::lessThanEqual(asked, *room))) {
            return asked;
        }
        // Of the same shape, so that a portrait window stays one.
        const double scale = std::min(double(room->x) / asked.x, double(room->y) / asked.y);
        const glm::ivec2 fitted = glm::max(glm::ivec2(glm::dvec2(asked) * scale), 1);
        Log::Warning("A window of {}x{} does not fit the screen's work area of {}x{}: it opens at {}x{}", asked.x,
                     asked.y, room->x, room->y, fitted.x, fitted.y);
        return fitted;
    }
    if (!room) {
        return {kReferenceWidth, kReferenceHeight};
    }
    const int height = std::min({kReferenceHeight, room->y, room->x * kReferenceHeight / kReferenceWidth});
    return {height * kReferenceWidth / kReferenceHeight, height};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = FirstSize(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Fail("cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(window, std::min(size.x, kReferenceWidth / 4), std::min(size.y, kReferenceHeight / 4));
    return window;
}

/// Frees the GPU's copies of what is gone at the start of every frame, drawn or not: the window draws nothing while it
/// is minimised or shows the same, and a scene that replaces another loads over frames that may not be drawn.
class GoneCopies final : public Service {
public:
    void RunPhase(FramePhase phase) override {
        Window* window = Window::Current();
        if (phase == FramePhase::Begin && window && !window->lost()) {
            static_cast<GlPainter&>(window->painter()).FreeGoneCopies();
        }
    }
};

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("this machine offers no OpenGL ES 3");
    }
    SDL_GL_SetSwapInterval(1);
    return context;
}

} // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : video(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          painter(options.keptPictureBytes) {
        watch.Watch(window.get());
    }
    ~State() {
        if (watch.lost()) {
            // SDL's teardown waits for answers that never come: over a closed connection, and for a window that is
            // gone, the end of its mapping, where it still takes it for shown. The window, its context and the
            // display are left to the end of the process.
            (void)context.release();
            (void)window.release();
            video.Abandon();
        }
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Draws the frame through `drawer`: the painter, or one that hands its commands on to it.
    void DrawNow(Painter& drawer) {
        // Made again for every engine that this window draws.
        GetService<GoneCopies>();
        // The pictures of the scene before, such as home's while a battle runs, stay loaded where something keeps
        // them, but the GPU keeps only what the first frame of a new scene shows; of them, what the new scene holds
        // is its own.
        const bool newScene = Scenes::changes() != drawnSceneChanges;
        if (newScene) {
            painter.BeginScene(findScenePictures ? findScenePictures() : std::vector<std::shared_ptr<const Texture>>());
        }
        painter.BeginFrame(whole, screen);
        DrawFrame(drawer);
        painter.EndFrame();
        if (newScene) {
            drawnSceneChanges = Scenes::changes();
            painter.ReleaseUndrawnTextures();
        }
    }
    void DrawNow() { DrawNow(painter); }

    /// The print of the frame as things stand, drawn when `drawn`; else nothing reaches the GPU.
    FramePrint Print(bool drawn) {
        PrintingPainter printer(drawn ? &painter : nullptr);
        printer.Describe(whole);
        printer.Describe(screen);
        if (drawn) {
            DrawNow(printer);
        } else {
            DrawFrame(printer);
        }
        return printer.print();
    }

    Video video;
    // Between the two: it outlives the window, whose teardown it takes the errors of, and goes before the display.
    X11WindowWatch watch;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    GlPainter painter;
    PixelArea whole;
    PixelArea screen;
    Vec2 pixelsPerUnit{1};
    int drawnSceneChanges = 0;
    /// The print of what the window shows; none when that is not known, as when the system has lost it.
    std::optional<FramePrint> shown;
    /// Frames in a row that showed nothing new, whether drawn or left undrawn.
    int unchanged = 0;
    /// Frames in a row that showed something new. While fewer than two, a frame is printed before it is drawn, and
    /// left undrawn when it would show the same: so what steps by whole pixels now and then, as a bobbing arrow, is
    /// drawn only when it steps. Only what changes at every frame is drawn without a print first.
    int changed = Window::kDrawnUnprinted;
    int framesShown = 0;
};

Window::Window(const WindowOptions& options) {
    if (currentWindow) {
        throw WindowError("a window is open already");
    }
    _state = std::make_unique<State>(options);
    currentWindow = this;
    RefreshSize();
}

Window::~Window() {
    currentWindow = nullptr;
}

Window* Window::Current() {
    return currentWindow;
}

void Window::SetScenePictures(ScenePictures find) {
    findScenePictures = find;
}

void Window::RefreshSize() {
    glm::ivec2 pixels;
    glm::ivec2 units;
    SDL_GL_GetDrawableSize(_state->window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_state->window.get(), &units.x, &units.y);
    pixels = glm::max(pixels, 1);
    const int width = std::clamp(pixels.y * 3 / 4, 1, pixels.x);
    _state->whole = {0, 0, pixels.x, pixels.y};
    _state->screen = {(pixels.x - width) / 2, 0, width, pixels.y};
    _state->pixelsPerUnit = Vec2(pixels) / Vec2(glm::max(units, 1));
    _state->painter.SetScreen(_state->screen);
    Screen::SetSize(width, pixels.y);
}

Vec2 Window::WindowToScreen(Vec2 point) const {
    const Vec2 pixel = point * _state->pixelsPerUnit;
    return {pixel.x - float(_state->screen.x), float(_state->screen.height) - pixel.y};
}

Vec2 Window::ScreenToWindow(Vec2 point) const {
    return Vec2(point.x + float(_state->screen.x), float(_state->screen.height) - point.y) / _state->pixelsPerUnit;
}

void Window::Raise() {
    if (lost()) {
        return;
    }
    if (SDL_GetWindowFlags(_state->window.get()) & SDL_WINDOW_MINIMIZED) {
        SDL_RestoreWindow(_state->window.get());
    }
    SDL_RaiseWindow(_state->window.get());
}

void Window::SetBackdrop(Color color) {
    _state->painter.SetBackdrop(color);
    Redraw();
}

void Window::Redraw() {
    _state->shown.reset();
    _state->unchanged = 0;
    _state->changed = kDrawnUnprinted;
}

bool Window::lost() const {
    return _state->watch.lost();
}

void Window::Present() {
    if (lost()) {
        return;
    }
    State& state = *_state;
    // A window that cannot be seen is not drawn; when it shows again, the system reports it exposed.
    if ((SDL_GetWindowFlags(state.window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
        if (state.changed < kDrawnUnprinted && state.Print(false) == state.shown) {
            ++state.unchanged;
            state.changed = 0;
        } else {
            const FramePrint print = state.Print(true);
            SDL_GL_SwapWindow(state.window.get());
            if (print == state.shown) {
                ++state.unchanged;
                state.changed = 0;
            } else {
                state.unchanged = 0;
                ++state.changed;
            }
            state.shown = print;
            ++state.framesShown;
        }
    }
    RefreshSize();
}

void Window::Draw() {
    _state->DrawNow();
    glFinish();
}

Picture Window::Capture() {
    _state->DrawNow();
    Picture picture = _state->painter.ReadPixels(nullptr);
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) {
        picture.pixels[alpha] = 255;
    }
    return picture;
}

void Window::SaveScreenshot(const std::string& path) {
    if (!(std::ofstream(path, std::ios::binary) << EncodePng(Capture()) << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

DrawStats Window::stats() const {
    return _state->painter.stats;
}

int Window::stillFrames() const {
    return _state->unchanged;
}

int Window::framesShown() const {
    return _state->framesShown;
}

Painter& Window::painter() {
    return _state->painter;
}

} // namespace drevan
