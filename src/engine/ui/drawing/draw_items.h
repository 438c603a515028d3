#pragma once

#include "engine/render/batch.h"

#include <memory>
#include <vector>

namespace drevan {

class Canvas;
class CanvasGroup;
class GlyphAtlas;
class Graphic;
class SceneObject;
class ShapeMask;
struct UiMesh;

/// What meshes must have in common to share a draw call.
struct DrawState {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    Stencil stencil;
    /// Drawn without blending: every pixel it covers is opaque.
    bool opaque = false;

    bool operator==(const DrawState&) const = default;
};

/// One mesh as it is drawn in one frame. Equal items draw the same pixels.
struct DrawItem {
    /// Holds until the graphic is next changed or destroyed.
    const UiMesh* mesh = nullptr;
    uint64_t meshVersion = 0;
    Mat4 toCanvas{1};
    Color multiplier;
    /// In canvas space.
    std::optional<Rect> clip;
    DrawState state;
    /// Whether texture and material keep the alpha of the vertex colours, so that the triangles whose corners are
    /// opaque cover what is below them. On the glyph atlas that holds only where they show its solid corner.
    bool keepsVertexAlpha = false;

    bool operator==(const DrawItem&) const = default;
};

/// How the space of an outermost canvas lies on the pixels being drawn.
struct CanvasView {
    /// Where the canvas's pivot is.
    Vec2 origin{0};
    float pixelsPerUnit = 1;
    /// Whether canvas and screen axes run alike, so that meshes can be put on the pixel grid.
    bool upright = true;
    /// What can be seen of the canvas at all, if that is known.
    std::optional<Rect> visible;

    bool operator==(const CanvasView&) const = default;
};

/// The UI components of the objects a canvas walks, in the order it last met them. They hold while the tree keeps
/// its structure, so that a frame need not search every object's components again.
class WalkMemo {
public:
    struct Parts {
        const SceneObject* object = nullptr;
        /// Enabled ones only.
        Graphic* graphic = nullptr;
        ShapeMask* mask = nullptr;
        CanvasGroup* group = nullptr;
        /// An enabled clip on an object with a rectangle.
        bool clips = false;
        /// Enabled or not.
        Canvas* canvas = nullptr;
    };

    /// Called before each walk.
    void Start();
    /// Those of the next object met.
    Parts Next(const SceneObject& object);

private:
    std::vector<Parts> _parts;
    size_t _next = 0;
    uint64_t _structure = 0;
};

/// Appends, back to front, what the canvas on `object` shows, bringing the meshes of just those graphics up to date.
void CollectDrawItems(std::vector<DrawItem>& items, const SceneObject& object, const SceneObject& root,
                      const CanvasView& view, GlyphAtlas& atlas, WalkMemo& memo);

} // namespace drevan
