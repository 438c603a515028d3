#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/gl_copies.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace drevan {

/// A rectangle of whole pixels, from the bottom left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelArea&) const = default;
};

/// The painter on OpenGL ES 3. It needs a current context, and what it makes goes with that context.
class GlPainter : public Painter {
public:
    /// The GPU keeps `keptPictureBytes` of pictures, and more only while all of them have been drawn lately.
    explicit GlPainter(size_t keptPictureBytes);

    /// Clears the window to the backdrop, of which `screen` is the part to draw in, and resets the statistics. The
    /// window is cleared when first drawn into or read, and its depth and stencil when first needed: a copy that covers
    /// all of it needs no clear. With `only`, the frame clears and draws no other pixels of the window.
    void BeginFrame(const PixelArea& window, const PixelArea& screen, std::optional<PixelArea> only = std::nullopt);
    /// Ends the frame that BeginFrame began: a window that nothing was drawn into is cleared now.
    void EndFrame();
    void SetScreen(const PixelArea& screen) { _screen = screen; }
    /// What a frame leaves uncovered shows this, the bars beside the screen included.
    void SetBackdrop(Color color) { _backdrop = color; }
    /// Frees what the GPU holds of the textures that this frame did not draw. They are uploaded again when drawn.
    void ReleaseUndrawnTextures() { _copies.ReleaseUnbound(); }
    /// As a new scene begins: of `held`, the pictures that the GPU has or is about to be sent are the scene's own.
    void BeginScene(std::span<const std::shared_ptr<const Texture>> held) { _copies.BeginScene(held); }
    /// Frees what the GPU holds of textures, meshes and targets that are gone, between frames as well.
    void FreeGoneCopies() { _copies.FreeGone(); }
    /// Asked between the pictures sent and before each draw, copy and blit: once it answers true, as when the window
    /// is lost, nothing more is sent or drawn.
    void StopWhen(std::function<bool()> stop) { _stop = std::move(stop); }

    void SetTarget(const RenderTexture* color, const RenderTexture* depth = nullptr) override;
    void SetArea(const Rect& pixels) override;
    void Clear(std::optional<Color> color, bool depthAndStencil) override;
    void Draw(const Batch& batch, const Mat4& toWorld = Mat4(1)) override;
    void Draw(const MeshDraw& draw) override;
    void Blit(const Texture& source, const RenderTexture* destination, const Material* material = nullptr,
              int pass = 0) override;
    void CopyTarget(const RenderTexture& destination) override;
    Picture ReadPixels(const RenderTexture* source) override;
    void Send() override;
    void DoWorkWhileDrawn() override;

private:
    bool Stopped() { return _stopped || (_stopped = _stop && _stop()); }
    PixelArea AreaOf(const RenderTexture* target) const;
    /// The pixels of the current target that draws fill.
    PixelArea TargetArea() const { return _area.value_or(AreaOf(_target)); }
    /// Binds the current target again, as after a copy that bound others.
    void BindTarget();
    /// Whether the texture is a render texture whose rows run from the top.
    bool RowsFromTop(const Texture* texture);
    /// An area of a target, which runs up from its bottom left corner, in GL's coordinates of that target.
    static PixelArea InGl(const PixelArea& area, const RenderTexture* target, bool rowsFromTop);
    PixelArea InGl(const PixelArea& area) const { return InGl(area, _target ? _target : _windowInPlace, _rowsFromTop); }
    void SetScissor(const PixelArea& area) const;
    PixelArea ScissorFor(const Rect& clip, const Mat4& toClip) const;
    /// Where a batch lays a render texture on the target pixel for pixel and unchanged: the pixels it covers. Copying
    /// the picture there gives what drawing it would, for a fraction of the work.
    std::optional<PixelArea> CopiedArea(const Batch& batch, const Mat4& toClip) const;
    /// Copies all of `source` onto `area` of the target, within `scissor`, as a draw.
    void CopyOnto(const RenderTexture& source, const PixelArea& area, const PixelArea& scissor);
    void DrawBatch(const Batch& batch, const View& from, const Mat4& toWorld, int pass);
    const GlProgram& UseMaterial(const Material& material, const Texture* mainTexture, ShaderVariant variant);
    void SetMatrices(const GlProgram& program, const View& from, const Mat4& toWorld) const;
    void DrawIndices(unsigned mode, uint32_t first, size_t count);
    /// Gives the target its depth and stencil buffer, for what tests or writes them. A blit needs none.
    void NeedDepth();
    struct Uncleared {
        bool color = false;
        bool depthAndStencil = false;
    };
    /// Clears what is asked of what the window still waits to have cleared this frame.
    void ClearWindow(Uncleared asked);
    /// Binds the window's framebuffer: the picture drawn for it in place, if any.
    void BindWindow();
    /// Whether what is drawn on the window after `source`, laid on all of it, may be drawn into `source` instead.
    bool TakesWindowOverlays(const RenderTexture& source, const PixelArea& shown);
    /// Copies the picture drawn for the window in place onto the window, which is drawn into from then on.
    void SettleWindow();
    /// Settles the window first where `texture` is the picture drawn for it, which is about to be read or drawn.
    void SettleWindowFor(const Texture* texture);

    GlPrograms _programs;
    GlCopies _copies;
    Material _plain{"UI/Default"};
    Material _copy{"Hidden/Copy"};
    PixelArea _screen;
    PixelArea _window;
    /// The target that what the frame lays on the window is drawn into, for as long as it stands for the window.
    const RenderTexture* _windowInPlace = nullptr;
    /// The targets cleared whole this frame: only those may stand for the window.
    std::vector<const RenderTexture*> _clearedWhole;
    Uncleared _windowUncleared;
    Color _backdrop = kBlack;
    const RenderTexture* _target = nullptr;
    const RenderTexture* _depth = nullptr;
    /// Set by SetArea: a part of the target.
    std::optional<PixelArea> _area;
    /// The window's pixels that the frame draws, when not all of them.
    std::optional<PixelArea> _only;
    /// Whether the bound framebuffer has the depth buffer that its target asks for.
    bool _hasDepth = true;
    /// Whether the rows of the current target run from the top (see GlCopies::RowsFromTop).
    bool _rowsFromTop = false;
    /// Whether the window keeps what is drawn into its alpha channel.
    bool _screenHasAlpha = true;
    /// Drawn into the current target since its work was last sent to the driver's rasterizer.
    int _unsentTriangles = 0;
    std::function<bool()> _stop;
    bool _stopped = false;
    unsigned _batchArray = 0;
    unsigned _batchBuffers[2]{};
};

} // namespace drevan
