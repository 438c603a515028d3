#pragma once

#include "engine/ui/drawing/draw_items.h"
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
    /// view.
    void Prepare(const Camera* camera, const SceneObject& object, const SceneObject& root, bool fillsView);
    /// Whether what was prepared in this frame paints all that shows of the canvas opaque.
    bool coversView() const;

private:
    struct Group {
        DrawState state;
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        /// The bounds of each mesh in it, in canvas space.
        std::vector<Rect> covered;
    };

    /// Walks the canvas into `_items`, the last ones drawn kept in `_previousItems`.
    void Collect(const CanvasView& view, const SceneObject& object, const SceneObject& root);
    void Add(const DrawItem& item);
    /// Adds the triangles of `_vertices` that `indices` name.
    void Append(const DrawState& state, const Rect& bounds, std::span<const uint32_t> indices);
    Group& GroupFor(const DrawState& state, const Rect& bounds);

    std::vector<DrawItem> _items;
    /// The last of them that paints all that shows of the canvas opaque: those before it are not drawn.
    std::optional<size_t> _lastCovering;
    /// The view that `_items` were prepared for since the last draw, if they were, and in which frame.
    std::optional<CanvasView> _prepared;
    int _preparedIn = 0;
    std::vector<DrawItem> _previousItems;
    std::vector<Group> _groups;
    /// Emptied groups whose storage the next ones take.
    std::vector<Group> _spareGroups;
    WalkMemo _memo;
    /// What could be seen of the canvas when the groups were last made.
    std::optional<Rect> _builtFor;
    /// The item being added, cut to its clip, if it had to be.
    UiMesh _cut;
    /// The item being added, in canvas space, and where each of its vertices went in the current group.
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _placed;
    std::vector<uint32_t> _covering;
    std::vector<uint32_t> _plain;
    std::vector<uint32_t> _rest;
};

} // namespace drevan
