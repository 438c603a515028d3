#include "engine/ui/drawing/batch_groups.h"

#include "engine/render/painter.h"
#include "engine/ui/mesh/shapes.h"

#include <algorithm>
#include <iterator>

namespace drevan {
namespace {

/// In canvas units: the least area of an item's triangles that goes in a draw call of its own, without blending or
/// without the atlas. Below it the blending and texture reads it spares cost less than the call.
constexpr float kLeastAreaApart = 64 * 64;

float AreaOf(std::span<const BatchVertex> vertices, std::span<const uint32_t> triangles) {
    float area = 0;
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const Vec3 a = vertices[triangles[first]].position;
        const Vec3 b = vertices[triangles[first + 1]].position;
        const Vec3 c = vertices[triangles[first + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

/// Takes the edges that the mesh's bounds cross into the mesh's own space, which needs no inverse.
void CutToCanvasRect(UiMesh& mesh, const Mat4& toCanvas, const Rect& rect, const Rect& bounds) {
    for (int axis = 0; axis < 2; ++axis) {
        const Vec2 normal(toCanvas[0][axis], toCanvas[1][axis]);
        if (bounds.min()[axis] < rect.min()[axis]) {
            mesh.CutAlong(normal, rect.min()[axis] - toCanvas[3][axis]);
        }
        if (bounds.max()[axis] > rect.max()[axis]) {
            mesh.CutAlong(-normal, toCanvas[3][axis] - rect.max()[axis]);
        }
    }
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min(), inner.min())) &&
           glm::all(glm::lessThanEqual(inner.max(), outer.max()));
}

/// What a clip must cut of a mesh with these bounds: nothing beyond the edges of what shows at all is ever seen, so
/// a clip's edge that lies on or past one of them cuts nothing. A row as wide as a list that fills the screen then
/// keeps its own triangles as it scrolls.
Rect CutNeeded(const Rect& clip, const std::optional<Rect>& visible, const Rect& bounds) {
    if (!visible) {
        return clip;
    }
    Vec2 low = clip.min();
    Vec2 high = clip.max();
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] <= visible->min()[axis]) {
            low[axis] = std::min(low[axis], bounds.min()[axis]);
        }
        if (high[axis] >= visible->max()[axis]) {
            high[axis] = std::max(high[axis], bounds.max()[axis]);
        }
    }
    return Rect::FromCorners(low, high);
}

template <typename T>
std::span<const T> Between(const std::vector<T>& all, size_t begin, size_t end) {
    return std::span(all).subspan(begin, end - begin);
}

} // namespace

std::span<const BatchGroups::Part> BatchGroups::PartsOf(const Placement& placement) const {
    return Between(_parts, placement.parts.begin, placement.parts.end);
}

bool BatchGroups::KeepsOrder(size_t item, const Placement& placement) const {
    const auto drawnBefore = [](const Part& a, const Part& b) {
        return a.group < b.group || (a.group == b.group && a.at < b.at);
    };
    for (size_t other = 0; other < _placements.size(); ++other) {
        if (other == item || !_placements[other].bounds.Overlaps(placement.bounds)) {
            continue;
        }
        for (const Part& mine : PartsOf(placement)) {
            for (const Part& theirs : PartsOf(_placements[other])) {
                if (drawnBefore(mine, theirs) != (item < other)) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::span<const uint32_t> BatchGroups::Of(const std::vector<uint32_t>& all, Stretch stretch) {
    return Between(all, stretch.begin, stretch.end);
}

void BatchGroups::Build(std::span<const DrawItem> items, const std::optional<Rect>& visible) {
    if (Update(items, visible)) {
        return;
    }
    _visible = visible;
    // The old groups keep their storage for the new ones, so that a list scrolling does not allocate each frame.
    for (Group& group : _groups) {
        group.vertices.clear();
        group.indices.clear();
        group.covered.clear();
        group.unused = 0;
    }
    std::ranges::move(_groups, std::back_inserter(_spareGroups));
    _groups.clear();
    _unused = 0;
    _inserting.reset();
    _built.assign(items.begin(), items.end());
    _placements.resize(items.size());
    _parts.clear();
    _partIndices.clear();
    _partSources.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        _placing = &_placements[i];
        _placing->parts = {_parts.size(), _parts.size()};
        Add(items[i]);
        _placing->parts.end = _parts.size();
    }
    _placing = nullptr;
}

bool BatchGroups::Rewritable(const DrawItem& now, const DrawItem& before, const Placement& placement) {
    if (now.clip != before.clip || !(now.state == before.state) || now.keepsVertexAlpha != before.keepsVertexAlpha ||
        now.onGrid != before.onGrid || !placement.whole) {
        return false;
    }
    if (now.clip && !Encloses(*now.clip, BoundsAfter(now.toCanvas, now.mesh->Bounds()))) {
        return false;
    }
    // Its runs of triangles as they were, each in the call it was in: then only its vertices differ.
    const std::span<const Run> runs = Split(now, *now.mesh);
    const std::span<const Part> parts = PartsOf(placement);
    if (runs.size() != parts.size()) {
        return false;
    }
    for (size_t run = 0; run < runs.size(); ++run) {
        const Part& part = parts[run];
        if (!(runs[run].state == _groups[part.group].state) ||
            !std::ranges::equal(runs[run].indices, Of(_partIndices, part.indices))) {
            return false;
        }
    }
    return true;
}

void BatchGroups::LeaveOut(const Placement& placement) {
    for (const Part& part : PartsOf(placement)) {
        Group& group = _groups[part.group];
        const size_t count = part.indices.end - part.indices.begin;
        std::fill_n(group.indices.begin() + part.at, count, part.first);
        group.unused += count;
        _unused += count;
    }
}

bool BatchGroups::Update(std::span<const DrawItem> items, const std::optional<Rect>& visible) {
    if (visible != _visible) {
        return false;
    }
    // An item is the one built from the same mesh, matched in order: where the two differ, what lies ahead in one of
    // them, not far off, came or went, and otherwise the one came as the other went.
    constexpr size_t kFarthestLook = 64;
    const auto ahead = [](auto list, size_t from, const UiMesh* mesh) -> std::optional<size_t> {
        for (size_t k = from; k < std::min(list.size(), from + kFarthestLook); ++k) {
            if (list[k].mesh == mesh) {
                return k;
            }
        }
        return std::nullopt;
    };
    const std::span<const DrawItem> built = _built;
    _matched.assign(items.size(), kNone);
    _went.clear();
    for (size_t i = 0, b = 0; i < items.size() || b < built.size();) {
        if (i == items.size()) {
            _went.push_back(b++);
        } else if (b == built.size()) {
            ++i;
        } else if (items[i].mesh == built[b].mesh) {
            _matched[i++] = b++;
        } else if (const std::optional<size_t> found = ahead(built, b + 1, items[i].mesh)) {
            while (b < *found) {
                _went.push_back(b++);
            }
        } else if (const std::optional<size_t> later = ahead(items, i + 1, built[b].mesh)) {
            i = *later;
        } else {
            _went.push_back(b++);
            ++i;
        }
    }
    const size_t came = size_t(std::ranges::count(_matched, kNone));
    // A list scrolling, say: writing its items again costs what a build does.
    const size_t most = items.size() / 4;
    if (came + _went.size() > most) {
        return false;
    }
    _rewritten.clear();
    _replaced.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t b = _matched[i];
        if (b == kNone || items[i] == built[b]) {
            continue;
        }
        (Rewritable(items[i], built[b], _placements[b]) ? _rewritten : _replaced).push_back(i);
        if (came + _went.size() + _rewritten.size() + _replaced.size() > most) {
            return false;
        }
    }
    if (came + _went.size() + _rewritten.size() + _replaced.size() == 0) {
        return true;
    }

    // What goes is left out of its calls; what stays keeps its place in them.
    for (const size_t b : _went) {
        LeaveOut(_placements[b]);
    }
    for (const size_t i : _replaced) {
        LeaveOut(_placements[_matched[i]]);
    }
    size_t indices = 0;
    for (const Group& group : _groups) {
        indices += group.indices.size();
    }
    if (_unused * 4 > indices) {
        return false;
    }
    _nextPlacements.assign(items.size(), {});
    for (size_t i = 0; i < items.size(); ++i) {
        if (_matched[i] != kNone) {
            _nextPlacements[i] = _placements[_matched[i]];
        }
    }
    std::swap(_placements, _nextPlacements);
    _nextBuilt.assign(items.begin(), items.end());
    std::swap(_built, _nextBuilt);
    for (const size_t i : _rewritten) {
        _placements[i].bounds = BoundsAfter(items[i].toCanvas, items[i].mesh->Bounds());
    }
    for (const size_t i : _replaced) {
        _placements[i] = {};
    }

    // What came, and what changed its triangles, is placed in order among the rest.
    std::vector<size_t>& placed = _replaced;
    for (size_t i = 0; i < items.size(); ++i) {
        if (_matched[i] == kNone) {
            placed.push_back(i);
        }
    }
    std::ranges::sort(placed);
    for (const size_t i : placed) {
        _inserting = i;
        _placing = &_placements[i];
        _placing->parts = {_parts.size(), _parts.size()};
        const bool added = Add(items[i]);
        _placing->parts.end = _parts.size();
        _placing = nullptr;
        _inserting.reset();
        if (!added) {
            return false;
        }
    }
    // Of two items that overlap, the calls must draw the earlier first, as a fresh build does: other pairs may lie in
    // the calls in any order.
    for (const size_t i : _rewritten) {
        if (!KeepsOrder(i, _placements[i])) {
            return false;
        }
    }
    for (const size_t i : _rewritten) {
        Split(items[i], *items[i].mesh);
        for (const Part& part : PartsOf(_placements[i])) {
            std::vector<BatchVertex>& vertices = _groups[part.group].vertices;
            const std::span<const uint32_t> sources = Of(_partSources, part.sources);
            for (size_t k = 0; k < sources.size(); ++k) {
                vertices[part.first + k] = _vertices[sources[k]];
            }
        }
    }
    return true;
}

void BatchGroups::Draw(Painter& painter, const Mat4& toWorld) const {
    for (const Group& group : _groups) {
        if (group.unused == group.indices.size()) {
            continue;
        }
        Batch batch;
        batch.vertices = group.vertices;
        batch.indices = group.indices;
        batch.texture = group.state.texture.get();
        batch.material = group.state.material.get();
        if (group.state.opaque) {
            batch.blend = BlendMode::Opaque;
        }
        batch.stencil = group.state.stencil;
        batch.writesColor = batch.stencil.mode == Stencil::Mode::Off || batch.stencil.mode == Stencil::Mode::Test;
        batch.testsDepth = painter.view.camera != nullptr;
        painter.Draw(batch, toWorld);
    }
}

bool BatchGroups::Add(const DrawItem& item) {
    const UiMesh* mesh = item.mesh;
    Rect bounds = BoundsAfter(item.toCanvas, mesh->Bounds());
    bool whole = true;
    if (item.clip && !Encloses(*item.clip, bounds)) {
        whole = false;
        const Rect within = bounds.Intersection(*item.clip);
        if (within.empty()) {
            if (_placing) {
                _placing->whole = false;
            }
            return true;
        }
        if (const Rect cutTo = CutNeeded(*item.clip, _visible, bounds); !Encloses(cutTo, bounds)) {
            _cut = *mesh;
            CutToCanvasRect(_cut, item.toCanvas, cutTo, bounds);
            mesh = &_cut;
        }
        bounds = within;
    }
    if (_placing) {
        _placing->bounds = bounds;
        _placing->whole = whole;
    }
    for (const Run& run : Split(item, *mesh)) {
        if (!Append(run.state, bounds, run.indices)) {
            return false;
        }
    }
    return true;
}

std::span<const BatchGroups::Run> BatchGroups::Split(const DrawItem& item, const UiMesh& mesh) {
    const std::vector<uint32_t>& triangles = item.onGrid && !mesh.gridIndices.empty() ? mesh.gridIndices : mesh.indices;
    _vertices.clear();
    for (const UiVertex& vertex : mesh.vertices) {
        _vertices.push_back({TransformPoint(item.toCanvas, Vec3(vertex.position, 0)), vertex.uv,
                             ByteColor::From(vertex.color * item.multiplier)});
    }
    const Stencil::Mode stencil = item.state.stencil.mode;
    _runs.clear();
    if (!item.keepsVertexAlpha || (stencil != Stencil::Mode::Off && stencil != Stencil::Mode::Test)) {
        _runs.push_back({item.state, triangles});
        return _runs;
    }

    // Opaque triangles go out without blending, which leaves the same pixels for less work. On the glyph atlas
    // they show only its solid corner, which is the same as no texture at all: so do see-through ones that show
    // only that corner, which then cost no texture reads. Each goes apart only where it covers enough to be worth a
    // draw of its own: a small opaque inside, such as a badge's or a thin bar's, would otherwise split the calls of
    // all that overlaps it into one more each.
    const bool solidCorner = mesh.onGlyphAtlas && !item.state.material;
    const auto plain = [&](uint32_t index) { return solidCorner && _vertices[index].uv == Vec2(0); };
    const auto covers = [&](uint32_t index) {
        const BatchVertex& vertex = _vertices[index];
        return vertex.color.a == 255 && (!mesh.onGlyphAtlas || vertex.uv == Vec2(0));
    };
    const auto sort = [&](bool opaqueApart) {
        _covering.clear();
        _plain.clear();
        _rest.clear();
        for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
            const auto corners = std::span(triangles).subspan(first, 3);
            std::vector<uint32_t>& part = opaqueApart && std::ranges::all_of(corners, covers) ? _covering
                                          : std::ranges::all_of(corners, plain)               ? _plain
                                                                                              : _rest;
            part.insert(part.end(), corners.begin(), corners.end());
        }
    };
    sort(true);
    if (!_covering.empty() && AreaOf(_vertices, _covering) < kLeastAreaApart) {
        sort(false);
    }
    if (!_covering.empty()) {
        DrawState opaque = item.state;
        opaque.opaque = true;
        if (solidCorner) {
            opaque.texture = nullptr;
        }
        _runs.push_back({std::move(opaque), _covering});
    }
    if (AreaOf(_vertices, _plain) < kLeastAreaApart) {
        _rest.insert(_rest.end(), _plain.begin(), _plain.end());
        _plain.clear();
    }
    if (!_plain.empty()) {
        DrawState untextured = item.state;
        untextured.texture = nullptr;
        _runs.push_back({std::move(untextured), _plain});
    }
    if (!_rest.empty()) {
        _runs.push_back({item.state, _rest});
    }
    return _runs;
}

bool BatchGroups::Append(const DrawState& state, const Rect& bounds, std::span<const uint32_t> indices) {
    constexpr uint32_t kNotYet = ~0u;
    const std::optional<size_t> into = _inserting ? GroupAmong(state, bounds) : GroupFor(state, bounds);
    if (!into) {
        return false;
    }
    Group& group = _groups[*into];
    group.covered.push_back(bounds);
    if (_placing) {
        const size_t firstIndex = _partIndices.size();
        _partIndices.insert(_partIndices.end(), indices.begin(), indices.end());
        _parts.push_back({.group = *into,
                          .first = uint32_t(group.vertices.size()),
                          .at = uint32_t(group.indices.size()),
                          .indices = {firstIndex, _partIndices.size()},
                          .sources = {_partSources.size(), _partSources.size()}});
    }
    _placed.assign(_vertices.size(), kNotYet);
    for (const uint32_t index : indices) {
        if (_placed[index] == kNotYet) {
            _placed[index] = uint32_t(group.vertices.size());
            group.vertices.push_back(_vertices[index]);
            if (_placing) {
                _partSources.push_back(index);
            }
        }
        group.indices.push_back(_placed[index]);
    }
    if (_placing) {
        _parts.back().sources.end = _partSources.size();
    }
    return true;
}

/// A mesh may go back to an earlier draw call as long as it passes nothing that it overlaps. It takes the earliest,
/// which leaves the most room for what comes on top of it.
size_t BatchGroups::GroupFor(const DrawState& state, const Rect& bounds) {
    std::optional<size_t> earliest;
    for (size_t group = _groups.size(); group-- > 0;) {
        if (_groups[group].state == state) {
            earliest = group;
        }
        if (std::ranges::any_of(_groups[group].covered, [&](const Rect& other) { return other.Overlaps(bounds); })) {
            break;
        }
    }
    return earliest ? *earliest : NewGroup(_groups.size(), state);
}

std::optional<size_t> BatchGroups::GroupAmong(const DrawState& state, const Rect& bounds) {
    const size_t item = *_inserting;
    // Triangles at the end of a call come after all of it and before all of the calls after it: so the call must be
    // none before the last that holds what they must follow, and before the first that holds what must follow them.
    std::optional<size_t> after;
    size_t before = _groups.size();
    const auto note = [&](std::span<const Part> parts, bool earlier) {
        for (const Part& part : parts) {
            if (earlier) {
                after = std::max(after.value_or(0), part.group);
            } else {
                before = std::min(before, part.group);
            }
        }
    };
    for (size_t other = 0; other < _placements.size(); ++other) {
        if (other != item && _placements[other].bounds.Overlaps(bounds)) {
            note(PartsOf(_placements[other]), other < item);
        }
    }
    // Its own earlier runs, which share its bounds.
    note(Between(_parts, _placing->parts.begin, _parts.size()), true);
    for (size_t group = after.value_or(0); group < before; ++group) {
        if (_groups[group].state == state) {
            return group;
        }
    }
    if (after && *after >= before) {
        return std::nullopt;
    }
    const size_t at = before;
    for (Part& part : _parts) {
        if (part.group >= at) {
            ++part.group;
        }
    }
    return NewGroup(at, state);
}

size_t BatchGroups::NewGroup(size_t at, const DrawState& state) {
    Group group{state, {}, {}, {}, 0};
    if (!_spareGroups.empty()) {
        group = std::move(_spareGroups.back());
        _spareGroups.pop_back();
        group.state = state;
    }
    _groups.insert(_groups.begin() + ptrdiff_t(at), std::move(group));
    return at;
}

} // namespace drevan
