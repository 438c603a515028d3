/*
 * Selects, orders and draws the effects for a camera, and holds the state they share. Drawing and
 * the search for rippled areas both go through Shown and FacingFor, so they agree on which effects
 * count and which way particles turn. The billboard cameras, the fixed step and the seed counter
 * sit in one service and are therefore common to all cameras and instances.
 */
#include "engine/effects/lumo_system.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/effects/effect_painter.h"
#include "engine/effects/lumo_instance.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"

namespace drevan::LumoSystem {
namespace {

/// How far before a camera the effects over an overlay stand.
constexpr float kOverlayDistance = 100;

struct Runtime : Service {
    std::vector<Ref<Camera>> billboardCameras;
    std::optional<float> fixedStep;
    uint32_t seeds = 0;
};

/// The effects shown on those layers, in no order.
std::vector<Ref<LumoInstance>> Shown(int layerFlags) {
    std::vector<Ref<LumoInstance>> effects = RosterEntry<LumoInstance>::Running();
    std::erase_if(effects, [&](Ref<LumoInstance> effect) {
        return effect->Opacity <= 0 || (GetDrawLayerFlag({&effect->DrawLayer, 1}) & layerFlags) == 0;
    });
    return effects;
}

/// The camera that the particles drawn for `camera` turn towards.
const Camera& FacingFor(const Camera& camera) {
    // An orthographic camera ignores the pushed ones, and a pushed reference that is empty falls
    // back to the drawing camera.
    const Ref<Camera> pushed = camera.orthographic ? nullptr : billboardCamera();
    return pushed ? *pushed : camera;
}

} // namespace

void Initialize() {
    GetService<Runtime>();
}

void PushBillboardCamera(Ref<Camera> camera) {
    GetService<Runtime>().billboardCameras.push_back(camera);
}

void PopBillboardCamera(Ref<Camera> camera) {
    // One pop takes out every push of that camera, wherever it stands: after A, B, A, popping A
    // leaves B. Empty references are swept out along the way.
    std::erase_if(GetService<Runtime>().billboardCameras, [&](Ref<Camera> each) { return !each || each == camera; });
}

Ref<Camera> billboardCamera() {
    const auto& cameras = GetService<Runtime>().billboardCameras;
    return cameras.empty() ? nullptr : cameras.back();
}

int GetDrawLayerFlag(std::span<const eDrawLayer> layers) {
    int flags = 0;
    for (const eDrawLayer layer : layers) {
        // Only the low four bits of a layer count: the values 4 and 20 both give the flag 16.
        flags |= 1 << (int(layer) & 15);
    }
    return flags;
}

std::optional<Rect> BentArea(const Camera& camera, int layerFlags) {
    std::optional<Rect> area;
    for (const Ref<LumoInstance>& effect : Shown(layerFlags)) {
        if (const auto bent = EffectPainter::RippledArea(*effect, camera, FacingFor(camera))) {
            // The first area found stands in for the missing one, so the box starts as that area
            // and can only grow from there.
            area = Rect::FromCorners(glm::min(area.value_or(*bent).min(), bent->min()),
                                     glm::max(area.value_or(*bent).max(), bent->max()));
        }
    }
    return area;
}

void RenderingAll(Painter& painter, const Camera& camera, int layerFlags, const Options& options) {
    std::vector<Ref<LumoInstance>> effects = Shown(layerFlags);
    // The sort is stable, so effects of the same layer keep the order in which the roster gave
    // them.
    std::ranges::stable_sort(effects, {}, [](Ref<LumoInstance> effect) { return effect->DrawLayer; });

    EffectPainter effectPainter(painter, camera, FacingFor(camera), options);
    for (const Ref<LumoInstance>& effect : effects) {
        effectPainter.Add(*effect);
    }
    effectPainter.Finish();
    if (options.debugInfo != eDebugInfoType::Disable) {
        Log::Debug("{}: {} effects, {} particles", camera.object().name(), effects.size(), effectPainter.particles());
    }
}

Vec3 PointOver(const SceneObject& target, const Camera& camera, Vec3 offset) {
    const Canvas* canvas = Canvas::RootOf(target);
    if (canvas && canvas->isOverlay()) {
        // A position on an overlay is used as screen pixels directly, so only the distance has to
        // be supplied.
        return camera.ScreenToWorld({Vec2(target.position()), kOverlayDistance}) + offset;
    }
    // A canvas that a camera of its own draws into a picture, which the screen shows a pixel to a pixel: the object
    // shows where that camera sees it.
    if (const Camera* own = canvas ? canvas->camera().get() : nullptr; own && own != &camera && own->target) {
        return camera.ScreenToWorld({WorldToScreen(own, target.position()), kOverlayDistance}) + offset;
    }
    const Vec3 point = target.position() + offset;
    // Here the offset goes in before the projection, not after it as in the cases above. If the
    // way back to the world gives no result, the plain world point is used.
    return ScreenToWorld(target, WorldToScreen(&camera, point), &camera).value_or(point);
}

void SetFixedStep(std::optional<float> seconds) {
    GetService<Runtime>().fixedStep = seconds;
}

float frameTime() {
    return GetService<Runtime>().fixedStep.value_or(Clock::delta());
}

uint32_t NextSeed() {
    return ++GetService<Runtime>().seeds;
}

} // namespace drevan::LumoSystem
