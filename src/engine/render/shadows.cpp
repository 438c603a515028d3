/*
 * Draws the silhouette of chosen meshes into a square of a shared texture, then lays it on a
 * floor. A receiver finds its picture through the projector; PrepareToDraw has the picture
 * refreshed, and Draw cuts the floor's triangles to the box the picture covers. Both steps work in
 * the projector's space, so the area stored while drawing the silhouette also gives the floor its
 * texture coordinates. Squares are handed out by ShadowCell, which shares sheets among pictures of
 * the same resolution.
 */
#include "engine/render/shadows.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/painter.h"

namespace drevan {

SCHEMA(ShadowProjector, FIELDS(halfSize, nearPlane, farPlane, ignoreLayers));
SCHEMA(ShadowCasters, OPTIONAL_FIELDS(target), FIELDS(layerMask));
SCHEMA(ShadowPicture, FIELDS(shadowColor, strength, resolution));
SCHEMA(ShadowReceiver, OPTIONAL_FIELDS(projector, floorObject), FIELDS(floor));

namespace {

/// Keeps the shadow from flickering against the floor.
constexpr float kLift = 0.015f;
/// Empty texels around the silhouette, for its soft edge.
constexpr float kMarginTexels = 2;

bool HasLayer(int32_t mask, const Component& component) {
    // The shift comes before the `&`: mask 5 holds layers 0 and 2, since 5 >> 2 is 1, while 5 >> 1
    // is 2, whose lowest bit is clear.
    return (uint32_t(mask) >> component.object().layer() & 1) != 0;
}

/// The part of a convex polygon that lies in the box.
std::vector<Vec3> CutToBox(std::vector<Vec3> polygon, const Box& box) {
    // Cuts by one face at a time, lower then upper for x, y and z, each pass working on what the
    // last one left. `inside` is the distance to the face, negative outside, so points on a face
    // are kept.
    for (int side = 0; side < 6 && !polygon.empty(); ++side) {
        const int axis = side / 2;
        const auto inside = [&](Vec3 p) { return side % 2 == 0 ? p[axis] - box.min[axis] : box.max[axis] - p[axis]; };
        std::vector<Vec3> kept;
        // Starting from the last point includes the edge that closes the polygon.
        Vec3 from = polygon.back();
        for (const Vec3& to : polygon) {
            if ((inside(from) >= 0) != (inside(to) >= 0)) {
                // With distances 3 and -1 the cut lies 3/4 of the way along. The signs differ
                // here, so the divisor is never 0.
                kept.push_back(Mix(from, to, inside(from) / (inside(from) - inside(to))));
            }
            if (inside(to) >= 0) {
                kept.push_back(to);
            }
            from = to;
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// Squares of a sheet in a row, and rows of a sheet.
int SquaresAcross(int side) {
    // A side of 128 gives 4 across, so 16 squares on a 512 sheet; 256 gives 2. A side of 64 is
    // held to 4 rather than 8, and 1024 gets a sheet to itself.
    return Clamp(512 / side, 1, 4);
}

} // namespace

struct ShadowCell::Sheet {
    int side;
    RenderTexture texture;
    std::vector<bool> taken;

    explicit Sheet(int side)
        : side(side),
          texture(side * SquaresAcross(side), side * SquaresAcross(side)),
          taken(size_t(SquaresAcross(side) * SquaresAcross(side))) {}
};

// A copy takes no square: two cells with the same index would each mark it free. The target gives
// up its own and gets a new one at its next Take.
ShadowCell& ShadowCell::operator=(const ShadowCell& other) {
    if (&other != this) {
        Release();
    }
    return *this;
}

ShadowCell& ShadowCell::operator=(ShadowCell&& other) noexcept {
    if (&other != this) {
        Release();
        _sheet = std::move(other._sheet);
        _index = std::exchange(other._index, -1);
    }
    return *this;
}

void ShadowCell::Take(int side) {
    if (_sheet && _sheet->side == side) {
        return;
    }
    Release();
    // Sheets live while a square of theirs is held.
    static std::vector<std::weak_ptr<Sheet>> sheets;
    // Expired sheets go first, so that each lock() below yields a sheet.
    std::erase_if(sheets, [](const std::weak_ptr<Sheet>& sheet) { return sheet.expired(); });
    for (const auto& held : sheets) {
        const auto sheet = held.lock();
        if (sheet->side == side && std::ranges::find(sheet->taken, false) != sheet->taken.end()) {
            _sheet = sheet;
            break;
        }
    }
    if (!_sheet) {
        _sheet = std::make_shared<Sheet>(side);
        sheets.push_back(_sheet);
    }
    // Always finds one: the sheet was either chosen for having a free square or has just been
    // made.
    _index = int(std::ranges::find(_sheet->taken, false) - _sheet->taken.begin());
    _sheet->taken[size_t(_index)] = true;
}

void ShadowCell::Release() {
    if (_sheet) {
        _sheet->taken[size_t(_index)] = false;
    }
    _sheet = nullptr;
    _index = -1;
}

const RenderTexture* ShadowCell::texture() const {
    return _sheet ? &_sheet->texture : nullptr;
}

Rect ShadowCell::pixels() const {
    if (!_sheet) {
        return {};
    }
    // Index 5 at side 128 has 4 across, so column 1 and row 1: the square starts at (128, 128).
    const int across = SquaresAcross(_sheet->side);
    const int column = _index % across;
    const int row = _index / across;
    const auto side = float(_sheet->side);
    return {float(column) * side, float(row) * side, side, side};
}

Mat4 ShadowProjector::worldToLocal() const {
    // The inverse of the object's rotation and position. Its scale is left out, so lengths here
    // are world lengths, and Draw goes back with a scale of 1 to match.
    const Quat back = glm::conjugate(object().rotation());
    return ComposeMatrix(back * -object().position(), back, Vec3(1));
}

void ShadowPicture::OnCreate() {
    if (const auto camera = GetComponent<Camera>()) {
        // The camera draws no layer and clears nothing; Refresh only reads whether it is enabled.
        camera->layerMask = 0;
        camera->clear = CameraClear::Nothing;
    }
}

void ShadowPicture::Refresh(Painter& painter) {
    const auto camera = GetComponent<Camera>();
    const auto projector = GetComponent<ShadowProjector>();
    const auto casters = GetComponent<ShadowCasters>();
    // Its turn may have come in a frame that was not drawn.
    const bool missedFrames = !_lastFrameShown || Clock::frame() - *_lastFrameShown > 1;
    _lastFrameShown = Clock::frame();
    if (projector && casters && (missedFrames || !camera || camera->enabled())) {
        DrawSilhouette(painter, *projector, *casters);
    }
}

void ShadowPicture::DrawSilhouette(Painter& painter, const ShadowProjector& projector, const ShadowCasters& casters) {
    // Emptied first, so that the early returns below leave no area from an earlier drawing.
    _area = {};
    auto drawers = casters.target && casters.target->activeInHierarchy()
                       ? casters.target->GetComponentsInTree<MeshDrawer>()
                       : std::vector<Ref<MeshDrawer>>();
    std::erase_if(drawers, [&](const Ref<MeshDrawer>& drawer) {
        return !drawer->enabled() || !drawer->DrawsIn(DrawStage::Opaque) || !HasLayer(casters.layerMask, *drawer);
    });
    if (drawers.empty()) {
        return;
    }
    const Mat4 toLocal = projector.worldToLocal();
    Box covered = drawers[0]->PosedBounds(toLocal);
    for (const auto& drawer : std::span(drawers).subspan(1)) {
        covered.Include(drawer->PosedBounds(toLocal));
    }
    const int side = Clamp(resolution, 16, 1024);
    // Two texels in local units: 2 units covered at 128 texels give a margin of about 0.03 on each
    // side.
    const Vec2 margin = Vec2(covered.size()) * kMarginTexels / float(side);
    _area = Rect::FromCorners(glm::max(Vec2(covered.min) - margin, -projector.halfSize),
                              glm::min(Vec2(covered.max) + margin, projector.halfSize));
    if (_area.empty()) {
        return;
    }

    _cell.Take(side);
    const Box seen{Vec3(_area.min(), projector.nearPlane), Vec3(_area.max(), projector.farPlane)};
    const Vec3 scale = 2.0f / seen.size();
    painter.SetTarget(_cell.texture());
    painter.SetArea(_cell.pixels());
    painter.Clear(kTransparent, false);
    // Maps the seen box to -1..1 on each axis. For a box from 1 to 5 the scale is 0.5 and the
    // centre 3, so 1 goes to -1 and 5 to 1.
    painter.view = {toLocal, ComposeMatrix(-seen.center() * scale, kNoRotation, scale)};
    static const Material silhouette("Shadow/Silhouette");
    for (const auto& drawer : drawers) {
        drawer->DrawWith(painter, silhouette);
    }
}

Ref<ShadowPicture> ShadowReceiver::picture() const {
    const bool reached =
        floor && projector && projector->activeAndEnabled() && !HasLayer(projector->ignoreLayers, *this);
    return reached ? projector->GetComponent<ShadowPicture>() : nullptr;
}

void ShadowReceiver::PrepareToDraw(Painter& painter) {
    if (const auto source = picture()) {
        source->Refresh(painter);
    }
}

void ShadowReceiver::Draw(Painter& painter, DrawStage) {
    const auto source = picture();
    if (!source || !source->texture()) {
        return;
    }
    const Rect area = source->area();
    const Box reach{Vec3(area.min(), projector->nearPlane), Vec3(area.max(), projector->farPlane)};
    // Without a floor object the floor's vertices are taken as world positions.
    const Mat4 toLocal = projector->worldToLocal() * (floorObject ? floorObject->worldMatrix() : Mat4(1));
    const ByteColor color = ByteColor::From(source->shadowColor.WithAlpha(source->strength));
    const RenderTexture& texture = *source->texture();
    // The picture's square of the texture, in texture coordinates.
    const Vec2 texels = texture.size();
    const Rect square = source->pixels();
    // A square at 128 of side 128 on a 512 sheet has `low` 0.25 and `across` 0.25, so the middle
    // of the area reads at 0.375.
    const Vec2 low = square.min() / texels;
    const Vec2 across = square.size() / texels;
    // The middles of its edge texels: no further may it be read, as if it were a texture of its own.
    _material.Set("_Square", Vec4((square.min() + 0.5f) / texels, (square.max() - 0.5f) / texels));

    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    const auto corner = [&](size_t i) {
        return TransformPoint(toLocal, floor->vertices()[floor->indices()[i]].position);
    };
    for (size_t i = 0; i + 2 < floor->indices().size(); i += 3) {
        const auto first = uint32_t(vertices.size());
        for (const Vec3& point : CutToBox({corner(i), corner(i + 1), corner(i + 2)}, reach)) {
            // Joins the cut polygon as a fan around its first point: five points give 0-1-2, 0-2-3
            // and 0-3-4. Fewer than three points add no triangle.
            if (const auto next = uint32_t(vertices.size()); next >= first + 2) {
                indices.insert(indices.end(), {first, next - 1, next});
            }
            vertices.push_back({point, low + (Vec2(point) - area.min()) / area.size() * across, color});
        }
    }
    const SceneObject& origin = projector->object();
    // The vertices are in the projector's space; this matrix takes them back to the world, raised
    // by kLift.
    painter.Draw({.vertices = vertices, .indices = indices, .texture = &texture, .material = &_material},
                 ComposeMatrix(origin.position() + kUp * kLift, origin.rotation(), Vec3(1)));
}

} // namespace drevan
