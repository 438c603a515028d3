/*
 * Shows the stage under the fight and what moves or tints it. StageManager loads the picture and
 * the grid one after the other, then builds its own map and sizes the field to it; it also passes
 * the side's HP on to the edge tint, which drifts to its new colour frame by frame. MapShake
 * offsets the field around a remembered rest position, and the camera controller runs a chain of
 * clips through one animator parameter, with a callback at the end. The free functions line up
 * cameras, mask and effects so that things drawn in different spaces meet on the screen.
 */
#include "areafight/scene/area_fight_stage_view.h"

#include "areafight/map/map_grid.h"
#include "areafight/map/map_info.h"
#include "areafight/map/vector3_extension.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "battle/presentation/effects/render_small.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "shell/graphics_level.h"

namespace drevan {

using namespace AreaFight;

SCHEMA(AreaFight::ShakeParam, FIELDS(shakePower, shakeFrame, type));
SCHEMA(AreaFightDamageIndicator, FIELDS(m_Indicator));
// OnFinish is registered as a handler because the clip calls it at its end; the callback of
// PlayAnimation depends on that call.
SCHEMA(AreaFightFieldCameraController, FIELDS(m_CameraAnimator), HANDLERS(OnFinish));

namespace AreaFight {

// The field's picture.

void AimAsOverlay(Camera& camera, float distance) {
    const Vec2 screen = Screen::size();
    camera.orthographic = true;
    // Half the screen's height makes a unit a pixel: on 1920 by 1080 the camera sees 540 up and
    // down from (960, 540), so the world's origin falls on the lower left corner.
    camera.halfHeight = screen.y / 2;
    // The canvas plane lies between the two: a distance of 100 shows depths from 50 to 200, which
    // is z from -50 to 100.
    camera.nearPlane = distance / 2;
    camera.farPlane = distance * 2;
    camera.object().SetPosition({screen / 2.0f, -distance});
    camera.object().SetRotation(kNoRotation);
}

void ShowUnderMask(RenderSmall& renderSmall, SceneObject& mask, const SceneObject& stageCenter) {
    // Placed for where the camera stands now; the picture covers the screen, whatever the size of its target.
    if (Canvas* canvas = Canvas::RootOf(stageCenter)) {
        canvas->Fit();
    }
    // The viewport runs from 0 to 1, so (0.5, 0.6) on a screen of 1920 by 1080 puts the mask at
    // (960, 648). The mask keeps its own depth.
    const Vec2 middle = Vec2(renderSmall.cameraRender->WorldToViewport(stageCenter.position())) * Screen::size();
    mask.SetPosition({middle, mask.position().z});
    // Last, after the mask has moved: a picture already under it would have been carried along.
    renderSmall.rawImageScreen->object().SetParent(Ref<SceneObject>(&mask), Keep::World);
}

// The shake.

void MapShake::SetRoot(Ref<SceneObject> root) {
    m_BaseRoot = std::move(root);
    // Rest is read only here, so the root has to be set while it stands still; an offset caught
    // now would become part of every later shake.
    m_BasePosition = m_BaseRoot ? m_BaseRoot->localPosition() : Vec3(0);
}

// Restarts from rest even in the middle of another shake. A negative length never runs out by
// itself, and a length of 0 ends on the first Update.
void MapShake::SetShake(float x, float y, int frames, Process process) {
    m_ShakeX = x;
    m_ShakeY = y;
    m_Process = process;
    frame = 0;
    lifeFrame = frames;
    ResetPosition();
    m_PlayStatus = PlayStatus::Playing;
}

void MapShake::ResetPosition() {
    if (m_BaseRoot) {
        m_BaseRoot->SetLocalPosition(m_BasePosition);
    }
}

bool MapShake::Update() {
    if (m_PlayStatus == PlayStatus::Stop) {
        return false;
    }
    ++frame;
    // The last frame only puts the field back: a length of 4 gives three displaced steps and rests
    // on the fourth.
    if (lifeFrame >= 0 && frame >= lifeFrame) {
        ResetPosition();
        m_PlayStatus = PlayStatus::Stop;
        return false;
    }
    // Without a positive length the ratio stays 0, so an endless Forte does not move and an
    // endless Decr keeps its full strength. Over 4 frames a Decr of 10 has amplitudes 7.5, 5 and
    // 2.5.
    const float r = lifeFrame > 0 ? float(frame) / float(lifeFrame) : 0;
    float x = m_ShakeX;
    float y = m_ShakeY;
    if (m_Process == Process::Forte) {
        x = Lerp(0, m_ShakeX, r);
        y = Lerp(0, m_ShakeY, r);
    } else if (m_Process == Process::Decr) {
        x = Lerp(m_ShakeX, 0, r);
        y = Lerp(m_ShakeY, 0, r);
    }
    // Shown only: the game's own random source, never the fight's.
    if (m_BaseRoot) {
        // Each offset is added to the rest position and not to the present one, so the steps do
        // not add up to a drift.
        m_BaseRoot->SetLocalPosition(m_BasePosition +
                                     Vec3(Random::Decor::Range(0.0f, x), Random::Decor::Range(0.0f, y), 0));
    }
    return true;
}

} // namespace AreaFight

// The edge tint.

Color AreaFightDamageIndicator::GetColor(float hpRatio) {
    // The palette's red and teal at the strength of a tint.
    static const std::array<std::pair<float, Color>, 2> colors = {{
        {0.3f, Color::FromBytes(0xFF, 0x63, 0x63, 100)},
        {1.0f, Color::FromBytes(0x35, 0xD0, 0xC5, 100)},
    }};
    // The first key not below the ratio wins, so the keys have to stay in ascending order: 0.3 is
    // still red, 0.31 already teal.
    for (const auto& [key, color] : colors) {
        if (key >= hpRatio) {
            return color;
        }
    }
    return colors.front().second;
}

// Sets the target and the shown colour together, so a new stage starts on the full-HP tint without
// drifting from the old one.
void AreaFightDamageIndicator::InitIndicator() {
    m_Color = GetColor(1.0f);
    m_Indicator->SetColor(m_Color);
}

void AreaFightDamageIndicator::SetActiveDamageIndicator(bool isActive) {
    m_Indicator->SetEnabled(isActive);
}

void AreaFightDamageIndicator::OnLateFrame() {
    // Closes a tenth of the remaining gap per frame: after 10 frames about 35 percent is left.
    // UpdateIndicator moves only the target, so a change of HP never jumps.
    const Color now = m_Indicator->color();
    m_Indicator->SetColor({Mix(now.r, m_Color.r, 0.1f), Mix(now.g, m_Color.g, 0.1f), Mix(now.b, m_Color.b, 0.1f),
                           Mix(now.a, m_Color.a, 0.1f)});
}

// The camera.

// At once, and with the field's canvas left in its space: the clip scales and moves the field itself inside the
// canvas that the field's own camera draws, so nothing has to turn to world space for it.
void AreaFightFieldCameraController::PlayAnimation(AnimationId animIndex, Callback<void()> callback) {
    // Replaces a callback still waiting, which is then never called.
    m_AnimationCallback = std::move(callback);
    // An animator that is not initialized is bound first, so that the parameter is set on one that
    // is ready for it.
    if (!m_CameraAnimator->initialized()) {
        m_CameraAnimator->Rebind();
    }
    m_CameraAnimator->SetInt(INDEX_ANIMKEY, int(animIndex));
}

// A next clip keeps the callback waiting; only a 0 leads to it.
void AreaFightFieldCameraController::OnFinish(int nextAnimationId) {
    if (nextAnimationId != 0) {
        m_CameraAnimator->SetInt(INDEX_ANIMKEY, nextAnimationId);
        return;
    }
    // The end of the chain is seen one frame later.
    CallAfter(0.0f, [this] { OnCallback(); });
}

void AreaFightFieldCameraController::OnCallback() {
    // Back to 0 before the callback runs, so that IsAnimation is false inside it and a clip it
    // starts is not wiped out. The exchange empties the member first for the same reason: a new
    // callback set from within survives.
    m_CameraAnimator->SetInt(INDEX_ANIMKEY, 0);
    if (auto callback = std::exchange(m_AnimationCallback, nullptr)) {
        callback();
    }
}

bool AreaFightFieldCameraController::IsAnimation() {
    // Stays true after the last clip until the deferred OnCallback has cleared the parameter.
    return m_CameraAnimator->GetInt(INDEX_ANIMKEY) != 0;
}

void AreaFightFieldCameraController::SetSpeed(float speed) {
    m_CameraAnimator->speed = speed;
}

// The stage.

namespace AreaFight {

SCHEMA(StageManager, FIELDS(m_FieldMapCenter, m_FieldMapOrigin, m_MapBg, m_MapGrid, m_DamageIndicator));

// Both records have to be there, as they are read unchecked; held by value, they outlive the
// waits. The map manager is replaced only after the loads, so until then mapManager() gives the
// former map or null.
Routine StageManager::LoadMap(std::shared_ptr<const MapInfo> mapInfo, std::shared_ptr<const MapBgInfo> mapBgInfo) {
    const std::string texture = Global::Map::GetMapBgTextureName(mapBgInfo->MapBgId());
    co_await AssetBundleLoadManager::LoadAreaFightMapBg(std::string(AssetBundleNames::AFMapBgABNPrefix) + texture,
                                                        texture,
                                                        [this](std::shared_ptr<Texture> loaded) { SetBg(loaded); });
    // Hidden while its look is chosen and loaded; SetMapGridEnable shows it.
    m_MapGrid->SetEnable(false);
    if (GraphicsLevel::IsMapGridEffect()) {
        const std::string grid = ToLower(Global::Map::GetMapGridName(mapBgInfo->MapGridId()));
        co_await AssetBundleLoadManager::LoadAreaFightMapGrid(
            std::string(AssetBundleNames::AFMapGridABNPrefix) + grid, grid,
            [this](std::shared_ptr<Material> material) { m_MapGrid->SetGridShader(std::move(material)); });
    } else {
        m_MapGrid->SetDefaultGridShader();
    }
    _mapManager = std::make_unique<MapManager>();
    _mapManager->Init(*mapInfo, *mapBgInfo);
    m_FieldMapCenter->SetSize({float(MapSizeX), float(MapSizeY)});
    InitDamageIndicator();
}

void StageManager::UnloadMap() {
    if (m_MapBg) {
        m_MapBg->SetTexture(nullptr);
    }
}

void StageManager::SetBg(std::shared_ptr<Texture> texture) {
    // Noted before the move, which leaves `texture` empty.
    const bool shown = texture != nullptr;
    m_MapBg->SetTexture(std::move(texture));
    if (shown) {
        // Only after the new texture is set, since the size is taken from it.
        m_MapBg->SetNativeSize();
    }
    SetBgEnable(shown);
}

void StageManager::SetBgEnable(bool enable) {
    m_MapBg->SetEnabled(enable);
}

void StageManager::SetMapGridEnable(bool enable) {
    m_MapGrid->SetEnable(enable);
}

void StageManager::SetMapGridDefault() {
    m_MapGrid->SetDefaultGridShader();
}

void StageManager::InitDamageIndicator() {
    m_DamageIndicator->InitIndicator();
}

void StageManager::UpdateDamageIndicator(int64_t hp, int64_t maxHp) {
    // Without a maximum there is no ratio, and the tint keeps its last target. The division is in
    // double, as whole numbers would give 0 for any HP below the maximum.
    if (maxHp > 0) {
        m_DamageIndicator->UpdateIndicator(float(double(hp) / double(maxHp)));
    }
}

void StageManager::SetActiveDamageIndicator(bool isActive) {
    m_DamageIndicator->SetActiveDamageIndicator(isActive);
}

Global::Map::ClearCond StageManager::GetClearCondition() const {
    // Before a stage is loaded the answer is to destroy the leader, and the same holds for the
    // defeat.
    return _mapManager ? _mapManager->ClearCond : Global::Map::ClearCond::DestroyLeader;
}

Global::Map::DefeatCond StageManager::GetDefeatCondition() const {
    return _mapManager ? _mapManager->DefeatCond : Global::Map::DefeatCond::DestroyLeader;
}

} // namespace AreaFight

void AreaFight::PlaceFieldEffect(SceneObject& effect, const Camera& camera, const SceneObject& field, Vec3 position,
                                 float scale) {
    // Effects' looks are made for a camera that sees 5 above and below its middle.
    constexpr float kLookHalfHeight = 5;
    effect.SetPosition(position);
    // With a half height of 540 and a scale of 1 the look is 108; under a field scaled by 2 the
    // local factor becomes 54, which shows as 108 again.
    const float look = camera.halfHeight / kLookHalfHeight * scale;
    // A field squashed flat on an axis leaves the effect's size on it alone; the field's depth never counts.
    const Vec3 fieldScale = field.worldScale();
    const auto divisor = [](float s) { return s != 0 ? s : 1.0f; };
    const Vec3 correction = Vector3Extension::Devide(Vec3(look), Vec3(divisor(fieldScale.x), divisor(fieldScale.y), 1));
    // Multiplies the scale the effect already has, so a second call on the same effect would
    // enlarge it again.
    effect.SetLocalScale(Vector3Extension::Mul(effect.localScale(), correction));
}

} // namespace drevan
