#pragma once

#include "engine/ui/drawing/draw_items.h"

namespace drevan {

class Painter;

/// The draw calls of one canvas, kept from frame to frame and made again only when what it shows has changed.
class CanvasBatches {
public:
    /// `object` holds the canvas and `root` the outermost one, whose rectangle is all that shows if it `fillsView`.
    void Draw(Painter& painter, const SceneObject& object, const SceneObject& root, bool fillsView);

private:
    struct Group {
        DrawState state;
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        /// The bounds of each mesh in it, in canvas space.
        std::vector<Rect> covered;
    };

    void Add(const DrawItem& item);
    /// Adds the triangles of `_vertices` that `indices` name.
    void Append(const DrawState& state, const Rect& bounds, std::span<const uint32_t> indices);
    Group& GroupFor(const DrawState& state, const Rect& bounds);

    std::vector<DrawItem> _items;
    std::vector<DrawItem> _previousItems;
    std::vector<Group> _groups;
    /// Emptied groups whose storage the next ones take.
    std::vector<Group> _spareGroups;
    WalkMemo _memo;
    /// The item being added, in canvas space, and where each of its vertices went in the current group.
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _placed;
    std::vector<uint32_t> _covering;
    std::vector<uint32_t> _rest;
};

} // namespace drevan
