#include "engine/render/frame.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace drevan {
namespace {

using Drawables = std::vector<Ref<Drawable>>;

template <class Interface>
std::vector<Ref<Interface>> EnabledBeside(const Camera& camera) {
    auto found = camera.object().GetComponents<Interface>();
    std::erase_if(found, [](const Ref<Interface>& each) { return !each.template As<Component>()->enabled(); });
    return found;
}

struct StageEntry {
    std::pair<int, float> key;
    Ref<Drawable> drawable;
};

/// What takes part in a stage of the painter's view, in drawing order.
std::vector<StageEntry> InStage(const Painter& painter, const Drawables& drawables, DrawStage stage) {
    const View& view = painter.view;
    std::vector<StageEntry> entries;
    for (const Ref<Drawable>& drawable : drawables) {
        if (drawable && drawable->DrawsIn(stage) && (!view.camera || drawable->IsSeenBy(*view.camera))) {
            const float depth = view.camera ? TransformPoint(view.worldToView, drawable->sortPoint()).z : 0;
            const float key = stage == DrawStage::Opaque ? depth : -depth;
            entries.push_back({{drawable->sortOrder(), std::isnan(key) ? 0 : key}, drawable});
        }
    }
    std::ranges::stable_sort(entries, {}, &StageEntry::key);
    return entries;
}

void DrawEntries(Painter& painter, std::span<const StageEntry> entries, DrawStage stage) {
    const View view = painter.view;
    for (const StageEntry& entry : entries) {
        Guarded("drawing", [&] { entry.drawable->Draw(painter, stage); });
        painter.view = view;
    }
}

void DrawStageOf(Painter& painter, const Drawables& drawables, DrawStage stage) {
    DrawEntries(painter, InStage(painter, drawables, stage), stage);
}

/// A square that fills the view, placed in the direction the camera looks, so that its points are directions.
void DrawSky(Painter& painter, const Camera& camera, const Material& sky) {
    const View view = painter.view;
    const Quat rotation = camera.object().rotation();
    const Vec3 size(camera.orthographic ? Vec2(camera.aspect(), 1) : camera.ViewSizeAt(1), 1);
    const Mat4 fillView = ComposeMatrix(Vec3(0), kNoRotation, Vec3(2.0f / Vec2(size), 1));
    painter.view = {Mat4(1), fillView * glm::mat4_cast(glm::conjugate(rotation)), &camera};
    painter.Draw(MeshDraw{*Mesh::Square(), 0, sky, ComposeMatrix(rotation * kForward, rotation, size)});
    painter.view = view;
}

void DrawScene(Painter& painter, Camera& camera, const Drawables& drawables) {
    const bool clearsColor = camera.clear == CameraClear::Sky || camera.clear == CameraClear::Color;
    if (camera.clear != CameraClear::Nothing) {
        painter.Clear(clearsColor ? std::optional(camera.background) : std::nullopt, true);
    }
    painter.view = {camera.worldToView(), camera.viewToClip(), &camera};
    DrawStageOf(painter, drawables, DrawStage::Opaque);
    if (const auto sky = Atmosphere::Current().sky; sky && camera.clear == CameraClear::Sky) {
        DrawSky(painter, camera, *sky);
    }
    for (const DrawStage stage : {DrawStage::Sky, DrawStage::Decal, DrawStage::Blended}) {
        DrawStageOf(painter, drawables, stage);
    }
    for (const auto& listener : EnabledBeside<CameraListener>(camera)) {
        Guarded("OnAfterRender", [&] { listener->OnAfterRender(camera, painter); });
    }
}

void DrawFiltered(Painter& painter, Camera& camera, const Drawables& drawables,
                  const std::vector<Ref<ImageFilter>>& filters) {
    const std::shared_ptr<RenderTexture> target = camera.target;
    const glm::ivec2 size(camera.pixelSize());
    const auto scratch = [&](int depthBits) {
        return target ? RenderTexture::Temporary(size.x, size.y, depthBits, target->renderFormat(), target->samples)
                      : RenderTexture::Temporary(size.x, size.y, depthBits);
    };
    // When every filter works in place, the scene is drawn where they leave their picture.
    const bool straightIntoTarget = target && target->depthBits() > 0 &&
                                    std::ranges::all_of(filters, [](const auto& each) { return each->worksInPlace(); });
    std::shared_ptr<RenderTexture> source = straightIntoTarget ? target : scratch(24);
    if (!straightIntoTarget && target && target->depthBits() > 0) {
        // The scratch texture draws the scene with the target's depth buffer, which nothing else uses meanwhile: a
        // filter that draws into the target against the scene's depth finds it there.
        source->depthLender = target;
    }
    if (!straightIntoTarget && (camera.clear == CameraClear::Depth || camera.clear == CameraClear::Nothing)) {
        if (target) {
            painter.Blit(*target, source.get());
        } else {
            painter.CopyTarget(*source);
        }
    }
    painter.SetTarget(source.get());
    if (camera.clear == CameraClear::Nothing) {
        painter.Clear(std::nullopt, true);
    }
    DrawScene(painter, camera, drawables);

    for (const Ref<ImageFilter>& filter : filters) {
        const bool inPlace = filter->worksInPlace();
        const auto destination = inPlace ? source : target && &filter == &filters.back() ? target : scratch(0);
        if (!Guarded("OnFilterImage", [&] { filter->OnFilterImage(painter, *source, *destination); }) && !inPlace) {
            painter.Blit(*source, destination.get());
        }
        source = destination;
    }
    if (source != target) {
        painter.Blit(*source, target.get());
    }
}

void DrawCamera(Painter& painter, Camera& camera, const Drawables& drawables) {
    for (const auto& listener : EnabledBeside<CameraListener>(camera)) {
        Guarded("OnBeforeRender", [&] { listener->OnBeforeRender(camera); });
    }
    // Held here, since a hook may give the camera other ones.
    const auto target = camera.target;
    const auto depthTarget = camera.depthTarget;
    painter.shading = Atmosphere::Current().ToShading();
    if (const auto filters = EnabledBeside<ImageFilter>(camera); !filters.empty()) {
        DrawFiltered(painter, camera, drawables, filters);
    } else {
        painter.SetTarget(target.get(), depthTarget.get());
        DrawScene(painter, camera, drawables);
    }
}

constexpr DrawStage kCameraStages[] = {DrawStage::Opaque, DrawStage::Sky, DrawStage::Decal, DrawStage::Blended};

/// Whether it takes part in the overlays alone, over everything the cameras draw on the screen.
bool DrawsOnlyOverScreen(const Ref<Drawable>& drawable) {
    return drawable && drawable->DrawsIn(DrawStage::Overlay) &&
           std::ranges::none_of(kCameraStages, [&](DrawStage stage) { return drawable->DrawsIn(stage); });
}

void Prepare(Painter& painter, std::span<const Ref<Drawable>> drawables) {
    for (const Ref<Drawable>& drawable : drawables) {
        Guarded("PrepareToDraw", [&] { drawable->PrepareToDraw(painter); });
    }
}

void DrawCameraOf(Painter& painter, Camera& camera, const Drawables& drawables) {
    painter.SetTarget(nullptr);
    if (camera.activeAndEnabled()) {
        Guarded("a camera", [&] { DrawCamera(painter, camera, drawables); });
    }
}

} // namespace

void DrawFrame(Painter& painter) {
    const Drawables drawables = RosterEntry<Drawable>::Running();
    // What is drawn only over the cameras is made ready after the cameras that come first and draw into textures have
    // sent their work on, or at their first wait for it: the rasterizer draws their pictures while the overlays'
    // meshes are brought up to date. Everything else is made ready before any camera.
    Drawables prepared = drawables;
    const auto overlaysOnly = std::ranges::stable_partition(prepared, std::not_fn(DrawsOnlyOverScreen));
    Prepare(painter, {prepared.begin(), overlaysOnly.begin()});
    const std::vector<Ref<Camera>> cameras = Camera::All();
    auto camera = cameras.begin();
    // A camera that reads back what it drew, as the battle's bloom does, makes them ready while its picture is drawn.
    painter.workWhileDrawn = [&] { Prepare(painter, overlaysOnly); };
    for (; camera != cameras.end() && *camera && (*camera)->target; ++camera) {
        DrawCameraOf(painter, **camera, drawables);
    }
    painter.Send();
    painter.DoWorkWhileDrawn();
    const View screen{Mat4(1), ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::size(), 0)), nullptr};
    painter.view = screen;
    const std::vector<StageEntry> overlays = InStage(painter, drawables, DrawStage::Overlay);
    // What an opaque overlay covers whole would not show: the overlays below it, and every camera that draws on the
    // screen. Cameras that draw into textures still do, since others may show what they draw.
    const auto covering = std::ranges::find_if(overlays.rbegin(), overlays.rend(),
                                               [](const StageEntry& entry) { return entry.drawable->CoversScreen(); });
    const bool screenCovered = covering != overlays.rend();
    for (; camera != cameras.end(); ++camera) {
        if (*camera && !(screenCovered && !(*camera)->target)) {
            DrawCameraOf(painter, **camera, drawables);
        }
    }
    painter.SetTarget(nullptr);
    painter.shading = {};
    painter.view = screen;
    DrawEntries(painter, std::span(overlays).subspan(screenCovered ? overlays.rend() - covering - 1 : 0),
                DrawStage::Overlay);
    RenderTexture::AgePool();
}

} // namespace drevan
