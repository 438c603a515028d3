/*
 * Builds triangle lists from vertices, quads and rectangles, joins them, and trims them to
 * half-planes, rectangles and sectors. Two index lists share one vertex list, so joining and
 * cutting treat both. The cuts all end in CutTriangles, which rewrites a list and only adds
 * vertices; those cut off stay behind unused, which is why Bounds goes by `indices`. Recolor and
 * MapTexture leave kept bounds alone, since they move no vertex.
 */
#include "engine/ui/mesh/ui_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace drevan {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Points to the clockwise side of a hand that stands `degrees` clockwise from straight up.
Vec2 ClockwiseOf(float degrees) {
    return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

/// Keeps what lies on the side of the line that `normal` points to, adding the vertices where it cuts.
void CutTriangles(std::vector<UiVertex>& vertices, std::vector<uint32_t>& list, Vec2 normal, float distance) {
    const auto height = [&](uint32_t index) { return glm::dot(normal, vertices[index].position) - distance; };
    const std::vector<uint32_t> triangles = std::exchange(list, {});
    list.reserve(triangles.size());
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        // Four corners are the most a cut leaves: heights 1, 1, -1 keep two and add two cut
        // points, which the fan below makes into two triangles. Fewer than three corners add
        // nothing.
        std::array<uint32_t, 4> kept{};
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = triangles[first + corner];
            const uint32_t to = triangles[first + (corner + 1) % 3];
            if (height(from) >= 0) {
                kept[count++] = from;
            }
            // Strictly below zero: a corner exactly on the line has height 0 and is already kept,
            // so it must not get a cut point too.
            if (height(from) * height(to) < 0) {
                // Always from the same end, so that neighbouring triangles meet in exactly one point.
                const auto [a, b] = std::minmax(from, to);
                // Heights 3 and -1 put the cut 3 / 4 of the way from a to b.
                vertices.push_back(Between(vertices[a], vertices[b], height(a) / (height(a) - height(b))));
                kept[count++] = uint32_t(vertices.size() - 1);
            }
        }
        for (size_t corner = 2; corner < count; ++corner) {
            list.insert(list.end(), {kept[0], kept[corner - 1], kept[corner]});
        }
    }
}

} // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    gridIndices.clear();
    onGlyphAtlas = fadesWithGraphic = false;
    pixelAnchor.reset();
    atlasLines.clear();
    _keptBounds.reset();
}

uint32_t UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    _keptBounds.reset();
    vertices.push_back({position, uv, color});
    return uint32_t(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    _keptBounds.reset();
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    _keptBounds.reset();
    indices.insert(indices.end(), {a, b, c, c, d, a});
}

void UiMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
    const uint32_t first = AddVertex(rect.min(), color, uv.min());
    AddVertex({rect.min().x, rect.max().y}, color, {uv.min().x, uv.max().y});
    AddVertex(rect.max(), color, uv.max());
    AddVertex({rect.max().x, rect.min().y}, color, {uv.max().x, uv.min().y});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void UiMesh::Append(const UiMesh& other, Vec2 offset) {
    _keptBounds.reset();
    const auto first = uint32_t(vertices.size());
    for (const UiVertex& vertex : other.vertices) {
        AddVertex(vertex.position + offset, vertex.color, vertex.uv);
    }
    // Must come before the loop that extends `indices`: a mesh without a grid list starts one from
    // its own triangles, and afterwards that copy would hold the other's as well.
    if (!gridIndices.empty() || !other.gridIndices.empty()) {
        if (gridIndices.empty()) {
            gridIndices = indices;
        }
        for (const uint32_t index : other.gridIndices.empty() ? other.indices : other.gridIndices) {
            gridIndices.push_back(first + index);
        }
    }
    for (const uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
    for (const uint32_t id : other.atlasLines) {
        AddAtlasLine(id);
    }
}

void UiMesh::AddAtlasLine(uint32_t id) {
    if (std::ranges::find(atlasLines, id) == atlasLines.end()) {
        atlasLines.push_back(id);
    }
}

Rect UiMesh::Bounds() const {
    if (_keptBounds) {
        return *_keptBounds;
    }
    if (empty()) {
        return {};
    }
    Vec2 low = vertices[indices.front()].position;
    Vec2 high = low;
    for (const uint32_t index : indices) {
        low = glm::min(low, vertices[index].position);
        high = glm::max(high, vertices[index].position);
    }
    return Rect::FromCorners(low, high);
}

void UiMesh::KeepBounds() {
    _keptBounds = Bounds();
}

bool UiMesh::IsWhole() const {
    const auto named = [this](uint32_t index) { return index < vertices.size(); };
    return std::ranges::all_of(indices, named) && std::ranges::all_of(gridIndices, named);
}

void UiMesh::Recolor(Color color) {
    for (UiVertex& vertex : vertices) {
        // Alpha 0.5 on a vertex of alpha 0.5 gives 0.25, so the clear rim of a soft edge stays
        // clear.
        vertex.color = color.WithAlpha(color.a * vertex.color.a);
    }
}

void UiMesh::MapTexture(const Rect& rect, const Rect& uv) {
    for (UiVertex& vertex : vertices) {
        // With `rect` from 0 to 200 and `uv` from 0.5 to 1, x = 50 gets 0.5 + 0.25 * 0.5 = 0.625.
        // Neither side of `rect` may be zero.
        vertex.uv = uv.min() + (vertex.position - rect.min()) / rect.size() * uv.size();
    }
}

void UiMesh::CutAlong(Vec2 normal, float distance) {
    _keptBounds.reset();
    CutTriangles(vertices, indices, normal, distance);
    CutTriangles(vertices, gridIndices, normal, distance);
}

void UiMesh::CutToRect(const Rect& rect) {
    CutAlong({1, 0}, rect.min().x);
    // An upper limit is a lower one on the negated axis: -x >= -50 keeps x <= 50.
    CutAlong({-1, 0}, -rect.max().x);
    CutAlong({0, 1}, rect.min().y);
    CutAlong({0, -1}, -rect.max().y);
}

void UiMesh::CutToSector(Vec2 center, float start, float sweep) {
    if (sweep >= 360) {
        return;
    }
    const Vec2 opening = ClockwiseOf(start);
    // Negated to point back into the sector: start 0 and sweep 90 give (1, 0) and (0, 1), the
    // upper right quarter.
    const Vec2 closing = -ClockwiseOf(start + sweep);
    UiMesh beyondHalf;
    // Up to 180 degrees the sector is the overlap of two half-planes. Beyond that it is the half
    // after `opening` plus a rest, cut from a copy that must be taken before `opening` cuts this
    // mesh. For start 0 and sweep 270 the mesh keeps the right half and the copy the lower left
    // quarter.
    if (sweep > 180) {
        beyondHalf = *this;
        beyondHalf.CutAlong(-opening, glm::dot(-opening, center));
        beyondHalf.CutAlong(closing, glm::dot(closing, center));
    } else {
        CutAlong(closing, glm::dot(closing, center));
    }
    CutAlong(opening, glm::dot(opening, center));
    Append(beyondHalf);
}

} // namespace drevan
