#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/batch.h"
#include "engine/render/picture.h"

namespace drevan {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

/// What one frame cost.
struct DrawStats {
    int draws = 0;
    int triangles = 0;
    /// Textures and meshes sent to the GPU, whole or in part.
    int uploads = 0;
};

/// How world points reach the target. Both spaces are left-handed; clip z runs from -1 (near) to 1 (far).
struct View {
    Mat4 worldToView{1};
    Mat4 viewToClip{1};
    /// None for overlays and shadow textures.
    const Camera* camera = nullptr;
};

/// One part of a mesh with one material.
struct MeshDraw {
    const Mesh& mesh;
    int part = 0;
    const Material& material;
    Mat4 toWorld{1};
    /// For a skinned mesh: each joint's matrix from mesh space to the space that `toWorld` starts from.
    std::span<const Mat4> joints{};
};

/// The drawing commands of a back end. A painter exists only where there is a window, and is handed to whatever
/// takes part in a frame. A null target is the screen.
class Painter {
public:
    virtual ~Painter() = default;

    /// Draws into `color`, with the depth and stencil of `depth` when that has the same size and samples.
    /// The caller keeps both alive until it sets another target.
    virtual void SetTarget(const RenderTexture* color, const RenderTexture* depth = nullptr) = 0;
    /// Keeps the clears and draws that follow to these pixels of the target, which they fill as they would the whole
    /// of it, until a target is set again.
    virtual void SetArea(const Rect& pixels) = 0;
    virtual void Clear(std::optional<Color> color, bool depthAndStencil) = 0;

    virtual void Draw(const Batch& batch, const Mat4& toWorld = Mat4(1)) = 0;
    virtual void Draw(const MeshDraw& draw) = 0;
    /// Covers `destination`, which becomes the target, with `source` as the main texture of one pass of `material`;
    /// with no material it is a plain copy.
    virtual void Blit(const Texture& source, const RenderTexture* destination, const Material* material = nullptr,
                      int pass = 0) = 0;
    /// Copies the current target, scaled, into a `destination` of one sample a pixel. The target stays.
    virtual void CopyTarget(const RenderTexture& destination) = 0;
    virtual Picture ReadPixels(const RenderTexture* source) = 0;
    /// Hands what has been drawn so far on to be drawn, without waiting for it.
    virtual void Send() {}
    /// Does the work set aside for the first wait of the frame, if it is still there. A back end that draws apart
    /// sends what is drawn first, so that it is drawn meanwhile, and keeps its target and area as they were.
    virtual void DoWorkWhileDrawn() {
        if (workWhileDrawn) {
            std::exchange(workWhileDrawn, {})();
        }
    }

    /// Work of the frame that needs nothing drawn so far and comes before what is drawn on the screen. The first
    /// reading of pixels, or blit from a render texture, does it first, as it would otherwise wait for the rasterizer
    /// with nothing to do; whoever set it does it, if it is still there, before it draws on.
    std::function<void()> workWhileDrawn;

    /// The point of view of the draws that follow.
    View view;
    /// The light and fog of the draws that follow.
    struct Shading {
        Vec3 toLight{0, 1, 0};
        Vec3 light{0};
        Vec3 ambient{1};
        Vec3 fogColor{0};
        /// What fog leaves of a colour at distance d is saturate(x - y d) exp(-z d - (w d)^2).
        Vec4 fog{1, 0, 0, 0};
    } shading;
    DrawStats stats;
};

} // namespace drevan
