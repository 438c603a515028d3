#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/painter.h"

namespace drevan {

/// There is no display or no OpenGL ES 3. The message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Drevan";
    /// In the desktop's own units. 0: a portrait window that fits the display.
    int width = 0;
    int height = 0;
    /// Needs no display: for screenshots, tests and benchmarks. Its default size is 750 x 1334.
    bool offscreen = false;
    /// How many bytes of pictures the GPU keeps once some have gone undrawn for a while, besides the scene's own (see
    /// `Window::SetScenePictures`): past it, a new picture makes room by letting go of those undrawn the longest,
    /// which are uploaded again when next drawn.
    size_t keptPictureBytes = size_t{24} << 20;
};

/// The one window and its drawing context. It keeps the size of `Screen`, which is the window's size in pixels,
/// narrowed to 3:4 between bars when the window is wider than that.
class Window {
public:
    /// Throws WindowError.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// None when the program runs without a window.
    static Window* Current();

    /// The pictures that the trees of the loaded scenes hold, shown or not.
    using ScenePictures = std::vector<std::shared_ptr<const Texture>> (*)();
    /// Asked as the first frame of a new scene begins: of those pictures, what the GPU has or is about to be sent is
    /// the scene's own, kept apart from the kept amount for as long as the scene stays, since every return to its
    /// first screen draws it again. The pictures of what comes and goes above it, its pages, and those of the scene
    /// before make room among themselves. Without it, no picture is the scene's own.
    static void SetScenePictures(ScenePictures find);

    /// The system took the window away, such as another program destroying it. Nothing is shown any more; the
    /// game should end as after the window's own close.
    bool lost() const;

    /// Brings the window to the front, restored if it was minimised.
    void Raise();

    /// Takes over a changed size. Present does so too, for the next frame; call it when the system reports a resize.
    void RefreshSize();
    /// From the system's pointer coordinates (y down) to screen pixels (y up), and back.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;

    /// What a frame leaves uncovered shows, the bars beside the screen included. Black until set.
    void SetBackdrop(Color color);

    /// Draws the current engine's frame and shows it. A frame that would show what the window shows already is left
    /// undrawn: unless the frames before changed `kDrawnUnprinted` times in a row, a frame is first only printed (see
    /// `FramePrint`), which costs its preparation but no pixels.
    void Present();
    static constexpr int kDrawnUnprinted = 2;
    /// Has the next `Present` draw, as after the system lost what the window showed.
    void Redraw();
    /// How many frames in a row have shown nothing new.
    int stillFrames() const;
    bool still() const { return stillFrames() > 0; }
    /// Draws the frame and waits until it is done, without showing it.
    void Draw();
    /// Draws the frame and reads it back, opaque and without the bars.
    Picture Capture();
    /// Capture, as a PNG file. Throws std::runtime_error when it cannot be written.
    void SaveScreenshot(const std::string& path);

    /// Of the last frame drawn.
    DrawStats stats() const;
    /// How many frames `Present` has drawn and shown, and of them how many were drawn only where they differ from the
    /// frame before: a frame that differs in only a few small parts of what it draws on the window, where the window
    /// keeps what it shows or can show a part of what is drawn.
    int framesShown() const;
    int framesShownInPart() const;
    Painter& painter();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace drevan
