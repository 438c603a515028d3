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
    /// Makes the calls for these items. Clips need not cut beyond `visible`, all that can be seen of the canvas, if it
    /// is known. Where most of the items are those last built, only what differs is written again: the vertices of an
    /// uncut item whose triangles are as they were, where it is still drawn after every item before it that it
    /// overlaps and before every one after it, and the triangles of an item that came, or whose triangles changed, in
    /// a call where they fall between the same, while those of an item that went, or changed so, are left out of
    /// theirs. A canvas with a turning, fading or counting piece then costs that piece rather than all of it, and so
    /// does one where a pop-up comes or goes. The calls may then group the items otherwise than a fresh build would,
    /// but they draw the same pixels; once a quarter of their triangles are left out, the build is made anew.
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
        /// Of `indices`, those of triangles left out, which name one vertex three times.
        size_t unused = 0;
    };

    /// A stretch of one of the vectors that the notes of the last build share, so that a build allocates nothing once
    /// they have grown.
    struct Stretch {
        size_t begin = 0;
        size_t end = 0;
    };
    /// Where a run of an item's triangles went: the triangles that `indices` of `_partIndices` name, as vertices of a
    /// group from `first` on, each from the item's vertex that the same place of `sources` in `_partSources` names.
    struct Part {
        size_t group = 0;
        uint32_t first = 0;
        /// Where its triangles begin in the group's indices.
        uint32_t at = 0;
        Stretch indices;
        Stretch sources;
    };
    struct Placement {
        /// Of `_parts`.
        Stretch parts;
        Rect bounds;
        /// Whether the item's own mesh was drawn, neither cut by its clip nor left out.
        bool whole = false;
    };
    /// A run of an item's triangles in one state, as `Split` sorts them.
    struct Run {
        DrawState state;
        std::span<const uint32_t> indices;
    };

    std::span<const Part> PartsOf(const Placement& placement) const;
    /// Whether an item placed where `placement` says keeps its order against every other item that it overlaps.
    bool KeepsOrder(size_t item, const Placement& placement) const;
    /// Whether an item that was drawn as `before` was can be drawn as `now` by writing its vertices again.
    bool Rewritable(const DrawItem& now, const DrawItem& before, const Placement& placement);
    /// Leaves out the triangles of an item placed so.
    void LeaveOut(const Placement& placement);
    static std::span<const uint32_t> Of(const std::vector<uint32_t>& all, Stretch stretch);
    /// False where an item placed among those built cannot keep its order in the calls as they are.
    bool Add(const DrawItem& item);
    /// Puts the item's mesh, `mesh`, into `_vertices` in canvas space, and sorts its triangles into the runs that go
    /// into draw calls of their own.
    std::span<const Run> Split(const DrawItem& item, const UiMesh& mesh);
    /// Writes again the vertices of the items that changed since the last build; false, having changed nothing that a
    /// build does not make anew, where that would not give what a build gives.
    bool Update(std::span<const DrawItem> items, const std::optional<Rect>& visible);
    /// Adds the triangles of `_vertices` that `indices` name; false where `GroupAmong` finds no call for them.
    bool Append(const DrawState& state, const Rect& bounds, std::span<const uint32_t> indices);
    size_t GroupFor(const DrawState& state, const Rect& bounds);
    /// For triangles of the item placed at `_inserting` among those built: a call with their state, at whose end they
    /// fall after all that they overlap of the items before it and before all of those after it, made anew between
    /// two others where there is none.
    std::optional<size_t> GroupAmong(const DrawState& state, const Rect& bounds);
    size_t NewGroup(size_t at, const DrawState& state);

    std::vector<Group> _groups;
    /// The items last built, and where each went.
    std::vector<DrawItem> _built;
    std::vector<Placement> _placements;
    std::vector<Part> _parts;
    std::vector<uint32_t> _partIndices;
    std::vector<uint32_t> _partSources;
    /// Where the item being built goes, if the build notes it.
    Placement* _placing = nullptr;
    /// The place among the items of the item being placed among those built, if it is.
    std::optional<size_t> _inserting;
    /// Of all the groups' indices, those of triangles left out.
    size_t _unused = 0;
    /// Room for the next items' notes while the last ones' are read.
    std::vector<DrawItem> _nextBuilt;
    std::vector<Placement> _nextPlacements;
    std::vector<size_t> _rewritten;
    std::vector<size_t> _replaced;
    static constexpr size_t kNone = SIZE_MAX;
    /// For each item, the one last built from its mesh, if any; and those last built that no item matches.
    std::vector<size_t> _matched;
    std::vector<size_t> _went;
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
    std::vector<Run> _runs;
};

} // namespace drevan
