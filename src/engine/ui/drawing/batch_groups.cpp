#include "engine/ui/drawing/batch_groups.h"

#include "engine/render/painter.h"
#include "engine/ui/mesh/shapes.h"

#include <algorithm>
#include <iterator>

namespace drevan {
namespace {

/// In canvas units: the least see-through area of one colour that goes in a draw call without the atlas. Below it the
/// texture reads it spares cost less than the call.
constexpr float kLeastUntexturedArea = 64 * 64;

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

} // namespace

void BatchGroups::Build(std::span<const DrawItem> items, const std::optional<Rect>& visible) {
    _visible = visible;
    // The old groups keep their storage for the new ones, so that a list scrolling does not allocate each frame.
    for (Group& group : _groups) {
        group.vertices.clear();
        group.indices.clear();
        group.covered.clear();
    }
    std::ranges::move(_groups, std::back_inserter(_spareGroups));
    _groups.clear();
    for (const DrawItem& item : items) {
        Add(item);
    }
}

void BatchGroups::Draw(Painter& painter, const Mat4& toWorld) const {
    for (const Group& group : _groups) {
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

void BatchGroups::Add(const DrawItem& item) {
    const UiMesh* mesh = item.mesh;
    Rect bounds = BoundsAfter(item.toCanvas, mesh->Bounds());
    if (item.clip && !Encloses(*item.clip, bounds)) {
        const Rect within = bounds.Intersection(*item.clip);
        if (within.empty()) {
            return;
        }
        if (const Rect cutTo = CutNeeded(*item.clip, _visible, bounds); !Encloses(cutTo, bounds)) {
            _cut = *mesh;
            CutToCanvasRect(_cut, item.toCanvas, cutTo, bounds);
            mesh = &_cut;
        }
        bounds = within;
    }

    const std::vector<uint32_t>& triangles =
        item.onGrid && !mesh->gridIndices.empty() ? mesh->gridIndices : mesh->indices;
    _vertices.clear();
    for (const UiVertex& vertex : mesh->vertices) {
        _vertices.push_back({TransformPoint(item.toCanvas, Vec3(vertex.position, 0)), vertex.uv,
                             ByteColor::From(vertex.color * item.multiplier)});
    }
    const Stencil::Mode stencil = item.state.stencil.mode;
    if (!item.keepsVertexAlpha || (stencil != Stencil::Mode::Off && stencil != Stencil::Mode::Test)) {
        Append(item.state, bounds, triangles);
        return;
    }

    // Opaque triangles go out without blending, which leaves the same pixels for less work. On the glyph atlas
    // they show only its solid corner, which is the same as no texture at all: so do see-through ones that show
    // only that corner, which then cost no texture reads, where they cover enough to be worth a draw of their own.
    const bool solidCorner = mesh->onGlyphAtlas && !item.state.material;
    const auto plain = [&](uint32_t index) { return solidCorner && _vertices[index].uv == Vec2(0); };
    const auto covers = [&](uint32_t index) {
        const BatchVertex& vertex = _vertices[index];
        return vertex.color.a == 255 && (!mesh->onGlyphAtlas || vertex.uv == Vec2(0));
    };
    _covering.clear();
    _plain.clear();
    _rest.clear();
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto corners = std::span(triangles).subspan(first, 3);
        std::vector<uint32_t>& part = std::ranges::all_of(corners, covers)  ? _covering
                                      : std::ranges::all_of(corners, plain) ? _plain
                                                                            : _rest;
        part.insert(part.end(), corners.begin(), corners.end());
    }
    if (!_covering.empty()) {
        DrawState opaque = item.state;
        opaque.opaque = true;
        if (solidCorner) {
            opaque.texture = nullptr;
        }
        Append(opaque, bounds, _covering);
    }
    float plainArea = 0;
    for (size_t first = 0; first + 3 <= _plain.size(); first += 3) {
        const Vec3 a = _vertices[_plain[first]].position;
        const Vec3 b = _vertices[_plain[first + 1]].position;
        const Vec3 c = _vertices[_plain[first + 2]].position;
        plainArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    if (plainArea < kLeastUntexturedArea) {
        _rest.insert(_rest.end(), _plain.begin(), _plain.end());
        _plain.clear();
    }
    if (!_plain.empty()) {
        DrawState untextured = item.state;
        untextured.texture = nullptr;
        Append(untextured, bounds, _plain);
    }
    if (!_rest.empty()) {
        Append(item.state, bounds, _rest);
    }
}

void BatchGroups::Append(const DrawState& state, const Rect& bounds, std::span<const uint32_t> indices) {
    constexpr uint32_t kNotYet = ~0u;
    Group& group = GroupFor(state, bounds);
    group.covered.push_back(bounds);
    _placed.assign(_vertices.size(), kNotYet);
    for (const uint32_t index : indices) {
        if (_placed[index] == kNotYet) {
            _placed[index] = uint32_t(group.vertices.size());
            group.vertices.push_back(_vertices[index]);
        }
        group.indices.push_back(_placed[index]);
    }
}

/// A mesh may go back to an earlier draw call as long as it passes nothing that it overlaps. It takes the earliest,
/// which leaves the most room for what comes on top of it.
BatchGroups::Group& BatchGroups::GroupFor(const DrawState& state, const Rect& bounds) {
    Group* earliest = nullptr;
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group) {
        if (group->state == state) {
            earliest = &*group;
        }
        if (std::ranges::any_of(group->covered, [&](const Rect& other) { return other.Overlaps(bounds); })) {
            break;
        }
    }
    if (earliest) {
        return *earliest;
    }
    if (_spareGroups.empty()) {
        return _groups.emplace_back(Group{state, {}, {}, {}});
    }
    Group& group = _groups.emplace_back(std::move(_spareGroups.back()));
    _spareGroups.pop_back();
    group.state = state;
    return group;
}

} // namespace drevan
