#pragma once

#include "engine/ui/drawing/draw_items.h"
#include "engine/ui/mesh/ui_mesh.h"

#include <span>

namespace drevan {

class Painter;

/// The draw calls of a run of items, back to front. A mesh joins the earliest call with its state that it may without
/// passing one that it overlaps.
class BatchGroups {
public:
    /// Makes the calls anew. Clips need not cut beyond `visible`, all that can be seen of the canvas, if it is known.
    void Build(std::span<const DrawItem> items, const std::optional<Rect>& visible);
    /// `toWorld` places the canvas in the painter's view.
    void Draw(Painter& painter, const Mat4& toWorld) const;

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

    std::vector<Group> _groups;
    /// Emptied groups whose storage the next ones take.
    std::vector<Group> _spareGroups;
    std::optional<Rect> _visible;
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
