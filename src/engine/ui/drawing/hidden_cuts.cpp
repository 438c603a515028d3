#include "engine/ui/drawing/hidden_cuts.h"

#include "engine/render/byte_color.h"
#include "engine/ui/mesh/shapes.h"

#include <algorithm>
#include <array>

namespace drevan {
namespace {

/// Only rectangles this large are worth the look for what hides them: a page's ink, not a button's face.
constexpr float kLeastCutPixels = 100'000;
/// Holes smaller than this are left alone: the pieces around them would cost more than their pixels.
constexpr float kLeastHolePixels = 50'000;
/// A rectangle that would fall into more pieces than this is drawn whole.
constexpr size_t kMostPieces = 16;

/// Scaled and moved only, so that rectangles stay rectangles.
bool Level(const Mat4& toCanvas) {
    return toCanvas[0].y == 0 && toCanvas[1].x == 0 && toCanvas[0].x != 0 && toCanvas[1].y != 0;
}

/// Drawn in its vertex colours alone, untextured or on the glyph atlas, where a vertex may show its solid corner.
bool Plain(const DrawItem& item) {
    return (item.mesh->onGlyphAtlas || !item.state.texture) && !item.state.material &&
           item.state.stencil.mode == Stencil::Mode::Off && Level(item.toCanvas);
}

/// Whether the vertex shows its colour alone.
bool Solid(const UiMesh& mesh, const UiVertex& vertex) {
    return !mesh.onGlyphAtlas || vertex.uv == Vec2(0);
}

/// Whether four corners, numbered by their sides (bit 0 on the right, bit 1 at the top), are those of a rectangle
/// that the two triangles fill: each on three of them, the corners they leave out opposite.
bool FillRectangle(std::span<const int, 6> corners) {
    const auto missing = [&](size_t first) {
        const int a = corners[first];
        const int b = corners[first + 1];
        const int c = corners[first + 2];
        return a != b && b != c && a != c ? 6 - a - b - c : -1;
    };
    const int one = missing(0);
    const int other = missing(3);
    return one >= 0 && other >= 0 && one + other == 3 && one != other;
}

/// The rectangle in canvas space that the triangles `first` and `first + 3` of `triangles` fill, if they do and all
/// four of their corners are opaque when `opaque`.
std::optional<Rect> QuadAt(const DrawItem& item, std::span<const uint32_t> triangles, size_t first, bool opaque) {
    const UiMesh& mesh = *item.mesh;
    std::array<Vec2, 6> at;
    for (size_t i = 0; i < 6; ++i) {
        const UiVertex& vertex = mesh.vertices[triangles[first + i]];
        if (!Solid(mesh, vertex) || (opaque && ByteColor::From(vertex.color * item.multiplier).a != 255)) {
            return std::nullopt;
        }
        at[i] = Vec2(TransformPoint(item.toCanvas, Vec3(vertex.position, 0)));
    }
    Vec2 low = at[0];
    Vec2 high = at[0];
    for (const Vec2& point : at) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    std::array<int, 6> corners{};
    for (size_t i = 0; i < 6; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            if (at[i][axis] == high[axis]) {
                corners[i] |= 1 << axis;
            } else if (at[i][axis] != low[axis]) {
                return std::nullopt;
            }
        }
    }
    if (!FillRectangle(corners) || glm::any(glm::equal(low, high))) {
        return std::nullopt;
    }
    return Rect::FromCorners(low, high);
}

/// The item's one rectangle of one colour, in canvas space, when it is nothing else.
std::optional<Rect> PlainRectangle(const DrawItem& item) {
    const UiMesh& mesh = *item.mesh;
    if (!Plain(item) || mesh.vertices.size() != 4 || mesh.indices.size() != 6 ||
        (item.onGrid && !mesh.gridIndices.empty())) {
        return std::nullopt;
    }
    if (std::ranges::any_of(mesh.vertices, [&](const UiVertex& vertex) {
            return ByteColor::From(vertex.color) != ByteColor::From(mesh.vertices[0].color);
        })) {
        return std::nullopt;
    }
    return QuadAt(item, mesh.indices, 0, false);
}

/// The largest rectangle that two of the item's triangles in a row fill with opaque colour, in canvas space, cut to
/// the item's clip and shrunk to whole pixels.
std::optional<Rect> OpaqueRectangle(const DrawItem& item, const CanvasView& view) {
    const UiMesh& mesh = *item.mesh;
    if (!Plain(item) || !item.keepsVertexAlpha) {
        return std::nullopt;
    }
    const std::vector<uint32_t>& triangles = item.onGrid && !mesh.gridIndices.empty() ? mesh.gridIndices : mesh.indices;
    std::optional<Rect> best;
    for (size_t first = 0; first + 6 <= triangles.size(); first += 3) {
        const std::optional<Rect> quad = QuadAt(item, triangles, first, true);
        if (quad && (!best || quad->width * quad->height > best->width * best->height)) {
            best = quad;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    if (item.clip) {
        best = best->Intersection(*item.clip);
    }
    // Only the pixels whose centres lie inside are sure to be painted by it.
    const Vec2 low = glm::ceil(view.origin + best->min() * view.pixelsPerUnit);
    const Vec2 high = glm::floor(view.origin + best->max() * view.pixelsPerUnit);
    if (glm::any(glm::lessThanEqual(high, low))) {
        return std::nullopt;
    }
    return Rect::FromCorners((low - view.origin) / view.pixelsPerUnit, (high - view.origin) / view.pixelsPerUnit);
}

/// What is left of `pieces` outside `hole`: each piece that it overlaps falls into up to four, above and below it
/// and beside it in between.
void Subtract(std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const Rect inside = piece.Intersection(hole);
        if (inside.empty()) {
            left.push_back(piece);
            continue;
        }
        const Vec2 low = piece.min();
        const Vec2 high = piece.max();
        for (const Rect& part :
             {Rect::FromCorners(low, {high.x, inside.y}), Rect::FromCorners({low.x, inside.max().y}, high),
              Rect::FromCorners({low.x, inside.y}, {inside.x, inside.max().y}),
              Rect::FromCorners({inside.max().x, inside.y}, {high.x, inside.max().y})}) {
            if (!part.empty()) {
                left.push_back(part);
            }
        }
    }
    pieces = std::move(left);
}

bool InLayer(std::span<const LayerSpan> layers, size_t index) {
    return std::ranges::any_of(layers, [&](const LayerSpan& span) { return index >= span.begin && index < span.end; });
}

} // namespace

void HiddenCuts::Cut(std::vector<DrawItem>& items, std::span<const LayerSpan> layers, const CanvasView& view) {
    std::vector<Kept> kept;
    if (!view.upright) {
        _kept = std::move(kept);
        return;
    }
    const float pixelArea = view.pixelsPerUnit * view.pixelsPerUnit;
    const float leastArea = kLeastCutPixels / pixelArea;
    const float leastHole = kLeastHolePixels / pixelArea;
    int masks = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const Stencil::Mode stencil = items[index].state.stencil.mode;
        masks += stencil == Stencil::Mode::Push ? 1 : stencil == Stencil::Mode::Pop ? -1 : 0;
        if (masks != 0 || InLayer(layers, index)) {
            continue;
        }
        const std::optional<Rect> whole = PlainRectangle(items[index]);
        if (!whole || whole->width * whole->height < leastArea) {
            continue;
        }
        std::vector<Rect> pieces{items[index].clip ? whole->Intersection(*items[index].clip) : *whole};
        // A box drawn within a mask may be cut away by it: only those outside every mask make holes.
        int above = 0;
        bool cut = false;
        for (size_t later = index + 1; later < items.size() && pieces.size() <= kMostPieces; ++later) {
            const DrawItem& over = items[later];
            above += over.state.stencil.mode == Stencil::Mode::Push  ? 1
                     : over.state.stencil.mode == Stencil::Mode::Pop ? -1
                                                                     : 0;
            if (above != 0 || InLayer(layers, later) || std::ranges::none_of(pieces, [&](const Rect& piece) {
                    return piece.Overlaps(BoundsAfter(over.toCanvas, over.mesh->Bounds()));
                })) {
                continue;
            }
            std::optional<Rect> hole = OpaqueRectangle(over, view);
            if (hole && hole->width * hole->height < leastHole) {
                hole.reset();
            }
            if (hole && std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(*hole); })) {
                Subtract(pieces, *hole);
                cut = true;
            }
        }
        if (cut && pieces.size() <= kMostPieces) {
            const Kept& made = MeshFor(items[index], std::move(pieces), kept);
            items[index].mesh = made.mesh.get();
            items[index].meshVersion = made.version;
        }
    }
    _kept = std::move(kept);
}

const HiddenCuts::Kept& HiddenCuts::MeshFor(const DrawItem& item, std::vector<Rect> pieces, std::vector<Kept>& kept) {
    const Mat4 toLocal = glm::inverse(item.toCanvas);
    for (Rect& piece : pieces) {
        const Vec2 a(TransformPoint(toLocal, Vec3(piece.min(), 0)));
        const Vec2 b(TransformPoint(toLocal, Vec3(piece.max(), 0)));
        piece = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }
    const auto same = [&](const Kept& cut) {
        return cut.mesh && cut.source == item.mesh && cut.sourceVersion == item.meshVersion && cut.pieces == pieces;
    };
    if (const auto found = std::ranges::find_if(_kept, same); found != _kept.end()) {
        kept.push_back(std::move(*found));
        return kept.back();
    }
    auto mesh = std::make_unique<UiMesh>();
    mesh->onGlyphAtlas = item.mesh->onGlyphAtlas;
    mesh->fadesWithGraphic = item.mesh->fadesWithGraphic;
    for (const Rect& piece : pieces) {
        mesh->AddRect(piece, item.mesh->vertices[0].color);
    }
    mesh->KeepBounds();
    // A version of its own: a mesh made later at the same address is never taken for this one.
    static uint64_t made = uint64_t(1) << 62;
    kept.push_back({item.mesh, item.meshVersion, std::move(pieces), std::move(mesh), ++made});
    return kept.back();
}

} // namespace drevan
