/*
 * Pushes a camera onto the effect system's billboard cameras while its component is enabled, and
 * draws its layers through one shared Render. LumoCamera draws after its camera unless a
 * LumoOverlay sits beside it, which then makes the same Draw call in the overlay stage.
 * LumoLayerBattle rewrites the layer table that the next Draw reads.
 */
#include "battle/presentation/effects/lumo_camera.h"

#include "engine/render/atmosphere.h"

namespace drevan {

SCHEMA(LumoCameraBase, OPTIONAL_FIELDS(TargetLight), FIELDS(SceneLightScale, SceneAmbientScale));
SCHEMA(LumoCamera, FIELDS(DrawLayerTable, BillboardCamera, VerticalReverse));
SCHEMA(LumoOverlay, FIELDS(order));
SCHEMA(LumoBillboard);
SCHEMA(LumoLayerBattle, FIELDS(DrawLayersBattle, DrawLayersSystem));

void LumoCameraBase::OnCreate() {
    LumoSystem::Initialize();
    RefCamera = GetComponent<Camera>();
}

void LumoCameraBase::OnEnable() {
    // The answer is kept so that OnDisable pops only what was pushed here, even if BillboardCamera
    // changes in between.
    RequiredBillboardCamera = RequiresBillboard();
    if (RequiredBillboardCamera) {
        LumoSystem::PushBillboardCamera(RefCamera);
    }
}

void LumoCameraBase::OnDisable() {
    if (RequiredBillboardCamera) {
        LumoSystem::PopBillboardCamera(RefCamera);
    }
}

void LumoCameraBase::Render(Painter& painter, std::span<const eDrawLayer> layers, LumoSystem::Options options) const {
    options.light = TargetLight.get();
    options.sceneLightScale = SceneLightScale;
    options.sceneAmbientScale = SceneAmbientScale;
    LumoSystem::RenderingAll(painter, *RefCamera, LumoSystem::GetDrawLayerFlag(layers), options);
}

void LumoCamera::OnAfterRender(Camera&, Painter& painter) {
    if (!GetComponent<LumoOverlay>()) {
        Draw(painter);
    }
}

void LumoOverlay::Draw(Painter& painter, DrawStage) {
    if (const auto camera = GetComponent<LumoCamera>(); camera->enabled() && camera->RefCamera->enabled()) {
        camera->Draw(painter);
    }
}

void LumoLayerBattle::SetDisp(LayerAttr attr) {
    std::vector<eDrawLayer>& table = GetComponent<LumoCamera>()->DrawLayerTable;
    // The old table is replaced, not extended: Battle gives the battle layers, All those followed
    // by the system layers, and None an empty table.
    table = IsAttr(attr, LayerAttr::Battle) ? DrawLayersBattle : std::vector<eDrawLayer>();
    if (IsAttr(attr, LayerAttr::System)) {
        table.insert(table.end(), DrawLayersSystem.begin(), DrawLayersSystem.end());
    }
}

} // namespace drevan
