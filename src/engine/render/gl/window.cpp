#include "engine/render/window.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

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

/// Shows a frame drawn only in part: only its pixels drawn anew, over what the window shows of the frame before.
class PartShower {
public:
    /// Of the current context.
    PartShower() {
        if (Video::isOffscreen()) {
            // SDL's offscreen window is a buffer of pixels, which a swap leaves as it is: it is always the frame shown.
            _inPlace = true;
            return;
        }
        // Through GLX, the driver may offer to copy a part of what is drawn onto the window, where what shows stays
        // as it was elsewhere. What it keeps of a frame after a swap is not known, so without that offer every frame
        // is drawn whole.
        void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        const auto find = [glx](const char* name) { return glx ? dlsym(glx, name) : nullptr; };
        const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
        const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
        const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
        const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
        void* const context = currentContext ? currentContext() : nullptr;
        _display = context && currentDisplay ? currentDisplay() : nullptr;
        _drawable = _display && currentDrawable ? currentDrawable() : 0;
        constexpr int kGlxScreen = 0x800C;
        int screen = 0;
        if (!_drawable || !queryContext || !extensions || !copy ||
            queryContext(_display, context, kGlxScreen, &screen) != 0) {
            return;
        }
        const char* offered = extensions(_display, screen);
        if (offered && (" " + std::string(offered) + " ").find(" GLX_MESA_copy_sub_buffer ") != std::string::npos) {
            _copy = copy;
        }
    }

    /// Whether what is drawn for the window is what it shows, kept from frame to frame.
    bool inPlace() const { return _inPlace; }
    bool able() const { return _inPlace || _copy; }

    /// Shows these pixels, from the window's bottom left corner, of what was drawn.
    void Show(SDL_Window* window, const PixelArea& pixels) const {
        if (_inPlace) {
            SDL_GL_SwapWindow(window);
        } else {
            _copy(_display, _drawable, pixels.x, pixels.y, pixels.width, pixels.height);
        }
    }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    bool _inPlace = false;
    CopySubBuffer _copy = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

} // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : video(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          painter(options.keptPictureBytes) {
        watch.Watch(window.get());
        // A frame that sends a new screen's pictures, or draws much, learns of the window's loss as it goes, and
        // then sends and draws no more.
        painter.StopWhen([this] { return watch.Look(); });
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

    /// Draws the frame through `drawer`: the painter, or one that hands its commands on to it. With `only`, it draws
    /// no other pixels of the window.
    void DrawNow(Painter& drawer, std::optional<PixelArea> only = std::nullopt) {
        // Made again for every engine that this window draws.
        GetService<GoneCopies>();
        // The pictures of the scene before, such as home's while a battle runs, stay loaded where something keeps
        // them, but the GPU keeps only what the first frame of a new scene shows; of them, what the new scene holds
        // is its own.
        const bool newScene = Scenes::changes() != drawnSceneChanges;
        if (newScene) {
            painter.BeginScene(findScenePictures ? findScenePictures() : std::vector<std::shared_ptr<const Texture>>());
        }
        painter.BeginFrame(whole, screen, only);
        // What the window shows is drawn over.
        backHoldsShown &= only.has_value();
        DrawFrame(drawer);
        painter.EndFrame();
        if (newScene) {
            drawnSceneChanges = Scenes::changes();
            painter.ReleaseUndrawnTextures();
        }
    }
    void DrawNow() { DrawNow(painter); }

    struct Printed {
        FramePrint print;
        /// Where it differs from the frame shown, if that can be told.
        std::optional<Rect> damage;
        /// Its own, when drawn.
        FrameParts parts;
    };
    /// The print of the frame as things stand, drawn when `drawn`, only within `only` if given; else nothing reaches
    /// the GPU.
    Printed Print(bool drawn, std::optional<PixelArea> only = std::nullopt) {
        PrintingPainter printer(drawn ? &painter : nullptr,
                                Rect(float(screen.x), float(screen.y), float(screen.width), float(screen.height)),
                                shown ? &shownParts : nullptr, drawn);
        printer.Describe(whole);
        printer.Describe(screen);
        if (only) {
            printer.DrawOnly(Rect(float(only->x), float(only->y), float(only->width), float(only->height)));
        }
        if (drawn) {
            DrawNow(printer, only);
        } else {
            DrawFrame(printer);
        }
        return {printer.print(), printer.damage(), printer.TakeParts()};
    }

    /// Whether a frame can be drawn in part over what the window shows. Not the first of a new scene, whose pictures
    /// the GPU keeps by what that frame draws.
    bool CanDrawInPart() const {
        return shown && partShower.able() && (!partShower.inPlace() || backHoldsShown) &&
               Scenes::changes() == drawnSceneChanges;
    }
    /// The window's pixels around `damage`, if they are few enough for the frame to be worth drawing anew there
    /// alone.
    std::optional<PixelArea> WorthDrawing(const std::optional<Rect>& damage) const {
        if (!damage) {
            return std::nullopt;
        }
        const glm::ivec2 size(whole.width, whole.height);
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(damage->min())), glm::ivec2(0), size);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(damage->max())), low, size);
        const PixelArea area{low.x, low.y, high.x - low.x, high.y - low.y};
        // Over half of the window, drawing it whole costs hardly more.
        if (area.width <= 0 || area.height <= 0 || 2 * area.width * area.height > whole.width * whole.height) {
            return std::nullopt;
        }
        return area;
    }

    Video video;
    // Between the two: it outlives the window, whose teardown it takes the errors of, and goes before the display.
    X11WindowWatch watch;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    GlPainter painter;
    PartShower partShower;
    PixelArea whole;
    PixelArea screen;
    Vec2 pixelsPerUnit{1};
    int drawnSceneChanges = 0;
    /// The print of what the window shows; none when that is not known, as when the system has lost it.
    std::optional<FramePrint> shown;
    /// Its parts, while it is known.
    FrameParts shownParts;
    /// Whether the window's picture drawn in place still holds what it shows: not after a frame drawn and not shown.
    bool backHoldsShown = false;
    /// Whether the last frame shown was drawn in part, or differed from the one before only so that it could have
    /// been: the next is printed first, to be drawn in part if it can.
    bool partLikely = false;
    /// Frames in a row that showed nothing new, whether drawn or left undrawn.
    int unchanged = 0;
    /// Frames in a row that showed something new. While fewer than two, a frame is printed before it is drawn, and
    /// left undrawn when it would show the same: so what steps by whole pixels now and then, as a bobbing arrow, is
    /// drawn only when it steps. Only what changes at every frame is drawn without a print first.
    int changed = Window::kDrawnUnprinted;
    int framesShown = 0;
    int framesShownInPart = 0;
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
        std::optional<State::Printed> printed;
        if (state.changed < kDrawnUnprinted || state.partLikely) {
            printed = state.Print(false);
        }
        if (printed && printed->print == state.shown) {
            ++state.unchanged;
            state.changed = 0;
        } else {
            // What differs from the frame shown only in a few small parts is drawn anew only there.
            const std::optional<PixelArea> damage =
                printed && state.CanDrawInPart() ? state.WorthDrawing(printed->damage) : std::nullopt;
            State::Printed drawn = state.Print(true, damage);
            if (lost()) {
                return;
            }
            // What changes at every frame in a small part is printed first from the next frame on.
            state.partLikely = damage || state.WorthDrawing(drawn.damage);
            if (damage) {
                state.partShower.Show(state.window.get(), *damage);
                ++state.framesShownInPart;
            } else {
                SDL_GL_SwapWindow(state.window.get());
            }
            if (drawn.print == state.shown) {
                ++state.unchanged;
                state.changed = 0;
            } else {
                state.unchanged = 0;
                ++state.changed;
            }
            state.shown = drawn.print;
            state.shownParts = std::move(drawn.parts);
            state.backHoldsShown = true;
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

int Window::framesShownInPart() const {
    return _state->framesShownInPart;
}

Painter& Window::painter() {
    return _state->painter;
}

} // namespace drevan
