#include "engine/render/frame_print.h"

#include <functional>

#include "engine/device/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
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

} // namespace

void PrintingPainter::Begin(Command command, bool drawn) {
    _print.Add(command);
    if (drawn) {
        _print.Add(view.worldToView).Add(view.viewToClip).Add(view.camera);
        _print.Add(shading.toLight).Add(shading.light).Add(shading.ambient).Add(shading.fogColor).Add(shading.fog);
    }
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
    _print.AddTexture(color).AddTexture(depth);
    if (_drawer) {
        HandOn();
        _drawer->SetTarget(color, depth);
    }
}

void PrintingPainter::SetArea(const Rect& pixels) {
    Begin(Command::Area, false);
    _print.Add(pixels);
    if (_drawer) {
        HandOn();
        _drawer->SetArea(pixels);
    }
}

void PrintingPainter::Clear(std::optional<Color> color, bool depthAndStencil) {
    Begin(Command::Clear, false);
    _print.Add(color.has_value()).Add(color.value_or(Color{})).Add(depthAndStencil);
    if (_drawer) {
        HandOn();
        _drawer->Clear(color, depthAndStencil);
    }
}

void PrintingPainter::Draw(const Batch& batch, const Mat4& toWorld) {
    if (OutOfView(batch.vertices, view.viewToClip * view.worldToView * toWorld)) {
        if (_drawer) {
            HandOn();
            _drawer->Draw(batch, toWorld);
        }
        return;
    }
    Begin(Command::Batch, true);
    _print.AddAll(batch.vertices).AddAll(batch.indices).AddTexture(batch.texture).Add(toWorld);
    if (batch.material) {
        batch.material->AddTo(_print);
    } else {
        _print.Add(nullptr);
    }
    _print.Add(batch.pass).Add(batch.blend.has_value()).Add(batch.blend.value_or(BlendMode::Opaque));
    _print.Add(batch.clip.has_value()).Add(batch.clip.value_or(Rect{}));
    _print.Add(batch.stencil.mode).Add(batch.stencil.depth).Add(batch.writesColor).Add(batch.testsDepth);
    if (_drawer) {
        HandOn();
        _drawer->Draw(batch, toWorld);
    }
}

void PrintingPainter::Draw(const MeshDraw& draw) {
    Begin(Command::Mesh, true);
    // A mesh is fixed once made.
    _print.Add(draw.mesh.identity().id()).Add(draw.part).Add(draw.toWorld).AddAll(draw.joints);
    draw.material.AddTo(_print);
    if (_drawer) {
        HandOn();
        _drawer->Draw(draw);
    }
}

void PrintingPainter::Blit(const Texture& source, const RenderTexture* destination, const Material* material,
                           int pass) {
    Begin(Command::Blit, false);
    _print.AddTexture(&source).AddTexture(destination).Add(pass);
    if (material) {
        material->AddTo(_print);
    } else {
        _print.Add(nullptr);
    }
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
    _print.AddTexture(&destination);
    if (_drawer) {
        HandOn();
        _drawer->CopyTarget(destination);
    }
}

Picture PrintingPainter::ReadPixels(const RenderTexture* source) {
    Begin(Command::Read, false);
    _print.AddTexture(source);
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
