#pragma once

#include "engine/ui/drawing/draw_items.h"
#include "engine/ui/drawing/hidden_cuts.h"
#include "engine/ui/drawing/layer_pictures.h"
#include "engine/ui/mesh/ui_mesh.h"

namespace drevan {

class Camera;
class GlyphAtlas;
class Painter;

/// The atlas that every canvas draws its text from.
GlyphAtlas& SharedGlyphAtlas();

/// The draw calls of one canvas, kept from frame to frame and made again only when what it shows has changed.
class CanvasBatches {
public:
    /// `object` holds the canvas and `root` the outermost one, whose rectangle is all that shows if it `fillsView`.
    void Draw(Painter& painter, const SceneObject& object, const SceneObject& root, bool fillsView);
    /// Brings the meshes up to date for the view through `camera` (none for an overlay) before the frame's first
    /// draw, so that the glyphs they need are in the atlas before anything is drawn with it: a texture written
    /// between two draws that use it makes the driver finish the first. Draw uses what it found, if it draws the same
    /// view. The pictures of cached layers that changed are drawn now, ahead of the scene.
    void Prepare(Painter& painter, const Camera* camera, const SceneObject& object, const SceneObject& root,
                 bool fillsView);
    /// Whether what was prepared in this frame paints all that shows of the canvas opaque.
    bool coversView() const;

private:
    /// Walks the canvas into `_items`, the last ones drawn kept in `_previousItems`. Over the screen, cached layers
    /// stand in for their items.
    void Collect(const CanvasView& view, bool overScreen, const SceneObject& object, const SceneObject& root);

    std::vector<DrawItem> _items;
    std::vector<LayerSpan> _spans;
    /// The last of them that paints all that shows of the canvas opaque: those before it are not drawn.
    std::optional<size_t> _lastCovering;
    /// The view that `_items` were prepared for since the last draw, if they were, and in which frame.
    std::optional<CanvasView> _prepared;
    int _preparedIn = 0;
    std::vector<DrawItem> _previousItems;
    HiddenCuts _cuts;
    BatchGroups _groups;
    LayerPictures _layers;
    WalkMemo _memo;
    /// What could be seen of the canvas when the groups were last made.
    std::optional<Rect> _builtFor;
};

} // namespace drevan
