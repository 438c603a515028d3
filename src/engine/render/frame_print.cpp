#include "engine/render/frame_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/device/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace drevan {

FramePrint& FramePrint::AddBytes(std::string_view bytes) {
    _hash = (_hash ^ std::hash<std::string_view>()(bytes)) * 0x100000001B3 + 1;
    return *this;
}

FramePrint& FramePrint::AddTexture(const Texture* texture) {
    if (!texture) {
        return Add(uint64_t{0});
    }
    return Add(texture->identity().id())
        .Add(texture->writes())
        .Add(texture->width())
        .Add(texture->height())
        .Add(texture->format())
        .Add(texture->wrap)
        .Add(texture->filter);
}

namespace {

/// Whether the vertices all lie beyond one side of the view, where they colour no pixel: as an effect that stands off
/// the screen does.
bool OutOfView(std::span<const BatchVertex> vertices, const Mat4& toClip) {
    if (vertices.empty()) {
        return true;
    }
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const BatchVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The box around them is convex: if all its corners lie beyond one plane of the view, so does all of it.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            bool beyond = true;
            for (int corner = 0; corner < 8 && beyond; ++corner) {
                const Vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                 (corner & 4) ? high.z : low.z);
                const Vec4 clip = toClip * Vec4(point, 1);
                beyond = side * clip[axis] > clip.w;
            }
            if (beyond) {
                return true;
            }
        }
    }
    return false;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Whole pixels around these points, and one more on each side for the rounding of the rasterizer's arithmetic:
/// nothing that a batch draws samples the window beyond its triangles.
Rect Around(Vec2 low, Vec2 high, const Rect& area) {
    return Rect::FromCorners(glm::floor(low) - 1.0f, glm::ceil(high) + 1.0f).Intersection(area);
}

bool SameVertex(const BatchVertex& a, const BatchVertex& b) {
    return std::memcmp(&a, &b, sizeof(BatchVertex)) == 0;
}

/// Where the triangles of a batch drawn with the same all but some of its vertices differ, before and now, if that
/// can be told.
std::optional<Rect> TrianglesThatDiffer(const FramePart& before, const FramePart& now) {
    const size_t count = now.vertices.size();
    if (before.drawnWith != now.drawnWith || before.indices != now.indices || before.vertices.size() != count ||
        before.pixels.size() != count || now.pixels.size() != count || now.indices.size() % 3 != 0 ||
        std::ranges::any_of(now.indices, [count](uint32_t index) { return index >= count; })) {
        return std::nullopt;
    }
    std::optional<Rect> damage;
    for (size_t first = 0; first < now.indices.size(); first += 3) {
        const std::span<const uint32_t> corners(now.indices.data() + first, 3);
        if (std::ranges::all_of(corners, [&](uint32_t i) { return SameVertex(before.vertices[i], now.vertices[i]); })) {
            continue;
        }
        for (const FramePart* part : {&before, &now}) {
            Vec2 low = part->pixels[corners[0]];
            Vec2 high = low;
            for (const uint32_t i : corners) {
                low = glm::min(low, part->pixels[i]);
                high = glm::max(high, part->pixels[i]);
            }
            const Rect around = Around(low, high, *part->onWindow);
            damage = damage ? Union(*damage, around) : around;
        }
    }
    return damage;
}

} // namespace

std::optional<Rect> PrintingPainter::damage() const {
    if (_damageUnknown || _readsWindow || _shown->readsWindow || _count != _shown->parts.size()) {
        return std::nullopt;
    }
    return _damage;
}

bool PrintingPainter::Differs(uint64_t print) const {
    return !_damageUnknown && (_count >= _shown->parts.size() || _shown->parts[_count].print != print);
}

void PrintingPainter::Add(FramePart part) {
    _print.Add(part.print);
    if (Differs(part.print)) {
        const FramePart* before = _count < _shown->parts.size() ? &_shown->parts[_count] : nullptr;
        if (!before || !before->onWindow || !part.onWindow) {
            _damageUnknown = true;
        } else {
            const Rect both = TrianglesThatDiffer(*before, part).value_or(Union(*before->onWindow, *part.onWindow));
            _damage = _damage ? Union(*_damage, both) : both;
        }
    }
    ++_count;
    if (_keepsParts) {
        _parts.parts.push_back(std::move(part));
    }
}

void PrintingPainter::Begin(Command command, bool drawn) {
    _part = FramePrint();
    _part.Add(command);
    if (drawn) {
        _part.Add(view.worldToView).Add(view.viewToClip).Add(view.camera);
        _part.Add(shading.toLight).Add(shading.light).Add(shading.ambient).Add(shading.fogColor).Add(shading.fog);
    }
}

std::optional<Rect> PrintingPainter::OnWindow(std::span<const BatchVertex> vertices, const Mat4& toClip,
                                              std::vector<Vec2>& pixels) const {
    pixels.clear();
    if (!_onWindow) {
        return std::nullopt;
    }
    pixels.reserve(vertices.size());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const BatchVertex& vertex : vertices) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        // What crosses the eye's plane may lie anywhere on the area.
        if (!(clip.w > 0)) {
            pixels.clear();
            return _area;
        }
        // Beyond the view, where the area's edge cuts it.
        const Vec2 pixel = (glm::clamp(Vec2(clip) / clip.w, -1.0f, 1.0f) * 0.5f + 0.5f) * _area.size() + _area.min();
        pixels.push_back(pixel);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Around(low, high, _area);
}

void PrintingPainter::HandOn() {
    _drawer->view = view;
    _drawer->shading = shading;
    if (workWhileDrawn) {
        _drawer->workWhileDrawn = std::move(workWhileDrawn);
        workWhileDrawn = {};
    }
}

void PrintingPainter::SetTarget(const RenderTexture* color, const RenderTexture* depth) {
    Begin(Command::Target, false);
    _part.AddTexture(color).AddTexture(depth);
    End();
    _onWindow = color == nullptr;
    _area = _screen;
    if (_drawer) {
        HandOn();
        _drawer->SetTarget(color, depth);
    }
}

void PrintingPainter::SetArea(const Rect& pixels) {
    Begin(Command::Area, false);
    _part.Add(pixels);
    End();
    if (_onWindow) {
        // As the painter rounds it.
        const Vec2 size = _screen.size();
        const Vec2 low = glm::clamp(glm::round(pixels.min()), Vec2(0), size);
        const Vec2 high = glm::clamp(glm::round(pixels.max()), low, size);
        _area = Rect::FromCorners(_screen.min() + low, _screen.min() + high);
    }
    if (_drawer) {
        HandOn();
        _drawer->SetArea(pixels);
    }
}

void PrintingPainter::Clear(std::optional<Color> color, bool depthAndStencil) {
    Begin(Command::Clear, false);
    _part.Add(color.has_value()).Add(color.value_or(Color{})).Add(depthAndStencil);
    End(_onWindow ? std::optional(_area) : std::nullopt);
    if (_drawer) {
        HandOn();
        _drawer->Clear(color, depthAndStencil);
    }
}

void PrintingPainter::Draw(const Batch& batch, const Mat4& toWorld) {
    const Mat4 toClip = view.viewToClip * view.worldToView * toWorld;
    if (OutOfView(batch.vertices, toClip)) {
        if (_drawer) {
            HandOn();
            if (!_only) {
                _drawer->Draw(batch, toWorld);
            }
        }
        return;
    }
    Begin(Command::Batch, true);
    _part.AddAll(batch.indices).AddTexture(batch.texture).Add(toWorld);
    if (batch.material) {
        batch.material->AddTo(_part);
    } else {
        _part.Add(nullptr);
    }
    _part.Add(batch.pass).Add(batch.blend.has_value()).Add(batch.blend.value_or(BlendMode::Opaque));
    _part.Add(batch.clip.has_value()).Add(batch.clip.value_or(Rect{}));
    _part.Add(batch.stencil.mode).Add(batch.stencil.depth).Add(batch.writesColor).Add(batch.testsDepth);
    FramePart part{.drawnWith = _part.value()};
    part.print = _part.AddAll(batch.vertices).value();
    // Where it lies is needed where it is kept, drawn in part, or differs from the part shown: else the print alone.
    if (_keepsParts || _only || Differs(part.print)) {
        part.onWindow = OnWindow(batch.vertices, toClip, part.pixels);
        if (!part.pixels.empty()) {
            part.indices.assign(batch.indices.begin(), batch.indices.end());
            part.vertices.assign(batch.vertices.begin(), batch.vertices.end());
        }
    }
    const bool handedOn = !_only || !part.onWindow || part.onWindow->Overlaps(*_only);
    Add(std::move(part));
    // What reads the window under it reads beyond what it covers.
    if (_onWindow && batch.material && batch.material->shader().readsBackdrop) {
        _readsWindow = true;
    }
    if (_drawer) {
        HandOn();
        if (handedOn) {
            _drawer->Draw(batch, toWorld);
        }
    }
}

void PrintingPainter::Draw(const MeshDraw& draw) {
    Begin(Command::Mesh, true);
    // A mesh is fixed once made.
    _part.Add(draw.mesh.identity().id()).Add(draw.part).Add(draw.toWorld).AddAll(draw.joints);
    draw.material.AddTo(_part);
    // Where it lies is not told: drawn in part, the frame draws it whole, within the pixels drawn, for the depth that
    // it leaves to what follows.
    End();
    if (_drawer) {
        HandOn();
        _drawer->Draw(draw);
    }
}

void PrintingPainter::Blit(const Texture& source, const RenderTexture* destination, const Material* material,
                           int pass) {
    Begin(Command::Blit, false);
    _part.AddTexture(&source).AddTexture(destination).Add(pass);
    if (material) {
        material->AddTo(_part);
    } else {
        _part.Add(nullptr);
    }
    // It covers its destination, which becomes the target.
    _onWindow = destination == nullptr;
    _area = _screen;
    End(_onWindow ? std::optional(_area) : std::nullopt);
    if (_drawer) {
        HandOn();
        _drawer->Blit(source, destination, material, pass);
    } else if (source.isRenderTexture()) {
        // Where the painter would do it, so that an undrawn frame prints as a drawn one.
        DoWorkWhileDrawn();
    }
}

void PrintingPainter::CopyTarget(const RenderTexture& destination) {
    Begin(Command::CopyTarget, false);
    _part.AddTexture(&destination);
    End();
    _readsWindow |= _onWindow;
    if (_drawer) {
        HandOn();
        _drawer->CopyTarget(destination);
    }
}

Picture PrintingPainter::ReadPixels(const RenderTexture* source) {
    Begin(Command::Read, false);
    _part.AddTexture(source);
    End();
    _readsWindow |= source == nullptr;
    if (_drawer) {
        HandOn();
        return _drawer->ReadPixels(source);
    }
    DoWorkWhileDrawn();
    const glm::ivec2 size = source ? glm::ivec2(source->width(), source->height()) : glm::ivec2(Screen::size());
    return {size.x, size.y, std::vector<uint8_t>(size_t{4} * size_t(size.x) * size_t(size.y))};
}

void PrintingPainter::Send() {
    if (_drawer) {
        HandOn();
        _drawer->Send();
    }
}

void PrintingPainter::DoWorkWhileDrawn() {
    if (_drawer) {
        HandOn();
        _drawer->DoWorkWhileDrawn();
    } else {
        Painter::DoWorkWhileDrawn();
    }
}

} // namespace drevan
