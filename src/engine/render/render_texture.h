#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/render/texture.h"

namespace drevan {

/// `Depth` has no colour: it is a depth buffer for other targets, and reads as a texture of depths.
/// `Float` has one channel, for copies of that.
ENUM(RenderFormat, Argb32, Rgb565, Argb4444, Argb2101010, Depth, Float);

/// A texture that cameras and blits draw into. What is drawn lives on the GPU only; see Painter::ReadPixels.
class RenderTexture : public Texture {
public:
    /// Sides are clamped to 1..kMaxPictureSide. Any `depthBits` above 0 gives a depth and a stencil buffer.
    RenderTexture(int width, int height, int depthBits = 0, RenderFormat format = RenderFormat::Argb32);

    /// A texture from the pool, with undefined contents. It returns to the pool when its last handle is dropped.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height, int depthBits = 0,
                                                    RenderFormat format = RenderFormat::Argb32, int samples = 1);
    /// Frees pooled textures that nobody has asked for in `kFramesPooledIdle` frames. Called after each drawn frame.
    static void AgePool();
    /// Some seconds: long enough for an effect that comes back, such as a battle's skills, to find its textures again
    /// instead of having the driver make and clear their storage anew.
    static constexpr int kFramesPooledIdle = 600;

    int depthBits() const { return _depthBits; }
    RenderFormat renderFormat() const { return _renderFormat; }
    bool isRenderTexture() const override { return true; }

    /// Samples a pixel (1 to 8); the back end takes the nearest number it has. A change discards the contents.
    int samples = 1;
    /// For a picture that is shown on the window pixel for pixel: the back end may keep it as the window keeps its
    /// own pixels, so that showing it is a plain copy. Only a single-sampled `Argb32` one. A change discards the
    /// contents.
    bool shownOnWindow = false;
    /// For a picture drawn anew in every frame and shown on the window alone, pixel for pixel, once a frame (the
    /// battle's field). In a frame that has cleared it and then lays it on all of the window, the back end may draw
    /// what follows on the window into it, and copy it onto the window as the frame ends: it then holds the frame as
    /// shown, and so must not be shown in a frame that does not draw it anew. Only with `shownOnWindow` and a depth
    /// buffer.
    bool takesWindowOverlays = false;
    /// A target of the same size and samples whose depth buffer this one draws with rather than one of its own: for a
    /// scratch texture that takes a scene while the target that it ends in lies undrawn, so that the two never hold a
    /// depth buffer each. A texture from the pool comes with none.
    std::weak_ptr<const RenderTexture> depthLender;

private:
    int _depthBits;
    RenderFormat _renderFormat;
};

} // namespace drevan
