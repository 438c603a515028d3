#pragma once

#include "areafight/map/map_manager.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/schema.h"
#include "engine/scene/component.h"
#include "engine/scene/single_component.h"

namespace drevan {

class Animator;
class AreaFightDamageIndicator;
class Camera;
class Image;
class RawImage;
class RenderSmall;
class SceneObject;
class Texture;
class UiRect;

namespace AreaFight {

/// Has the camera of a canvas of its own see the world as the screen's overlays do, a unit to a pixel from the
/// screen's lower left corner, with the canvas `distance` ahead of it in the plane z = 0: what is placed in the world
/// over an object of that canvas then stands where the object shows.
void AimAsOverlay(Camera& camera, float distance);
/// Shows the field that `renderSmall`'s camera draws under the mask: the mask moves over where `stageCenter` shows,
/// and the picture goes under it without moving, still over the whole screen, so that each point of the field shows
/// where that camera sees it.
void ShowUnderMask(RenderSmall& renderSmall, SceneObject& mask, const SceneObject& stageCenter);
/// Stands an effect, a child of the field, at a point of the world, at `scale` times the size its look has for a camera
/// of half height 5 as `camera` sees it: the field's own scale, the close-up's zoom and the canvas's fit, is taken
/// back out.
void PlaceFieldEffect(SceneObject& effect, const Camera& camera, const SceneObject& field, Vec3 position, float scale);

/// A shake of the field: Random keeps its amplitude, Forte grows to it, Decr dies from it.
class MapShake {
public:
    NESTED_ENUM(PlayStatus, Stop, Playing);
    NESTED_ENUM(Process, Random, Forte, Decr);

    void SetRoot(Ref<SceneObject> root);
    void SetShake(float x, float y, int frames, Process process);
    void SetShake(float xy, int frames, Process process) { SetShake(xy, xy, frames, process); }
    void SetLifeframe(int frames) {
        lifeFrame = frames;
        frame = 0;
    }
    void SetPlayStatus(PlayStatus status) { m_PlayStatus = status; }
    /// One step; false once stopped.
    bool Update();
    void ResetPosition();
    bool IsPlayStatus(PlayStatus status) const { return m_PlayStatus == status; }

private:
    Ref<SceneObject> m_BaseRoot;
    Vec3 m_BasePosition{0};
    PlayStatus m_PlayStatus = PlayStatus::Stop;
    float m_ShakeX = 0;
    float m_ShakeY = 0;
    Process m_Process = Process::Random;
    int frame = 0;
    int lifeFrame = 0;
};

/// A shake as the scene sets it: its strength, its length in ticks and how it runs.
struct ShakeParam {
    int shakePower = 0;
    int shakeFrame = 0;
    MapShake::Process type = MapShake::Process::Random;
    RECORD(ShakeParam);
};

} // namespace AreaFight

/// The tint at the screen's edge: cyan while the player's side is sound, red once it is low.
class AreaFightDamageIndicator final : public Component {
public:
    static Color GetColor(float hpRatio);
    void InitIndicator();
    void UpdateIndicator(float hpRatio) { m_Color = GetColor(hpRatio); }
    void SetActiveDamageIndicator(bool isActive);

private:
    COMPONENT(AreaFightDamageIndicator, Component);
    void OnLateFrame() override;

    Ref<Image> m_Indicator;
    Color m_Color{};
};

/// The field's camera: the close-up of the opening, whose clip ends by calling `OnFinish`.
class AreaFightFieldCameraController final : public Component {
public:
    NESTED_ENUM(AnimationId, Idle = 0, CloseUp = 100);
    static constexpr const char* INDEX_ANIMKEY = "ANIMATION_ID";

    void PlayAnimation(AnimationId animIndex, Callback<void()> callback);
    /// The clip's end: a next clip, or 0 for the end of the chain.
    void OnFinish(int nextAnimationId);
    bool IsAnimation();
    void SetSpeed(float speed);
    void SetCallback(Callback<void()> callback) { m_AnimationCallback = std::move(callback); }

private:
    COMPONENT(AreaFightFieldCameraController, Component);
    void OnCallback();

    Ref<Animator> m_CameraAnimator;
    Callback<void()> m_AnimationCallback;
};

namespace AreaFight {

class MapGrid;

/// The stage under the fight: the field's rectangle and origin, the stage's picture, its grid and the tint at the
/// screen's edge. Loading a stage makes a map of its own for what is shown; the rules keep theirs.
class StageManager final : public SingleComponent<StageManager> {
public:
    static constexpr int NumChipX = Global::Map::NUM_MAPCHIP_X;
    static constexpr int NumChipY = Global::Map::NUM_MAPCHIP_Y;
    static constexpr int MapSizeX = NumChipX * Global::Map::SIZE_MAPCELL;
    static constexpr int MapSizeY = NumChipY * Global::Map::SIZE_MAPCELL;

    /// The picture, then the grid: the stage's own where the graphics level allows it, else the plain one. The field
    /// is sized to the map.
    Routine LoadMap(std::shared_ptr<const MapInfo> mapInfo, std::shared_ptr<const MapBgInfo> mapBgInfo);
    void UnloadMap();
    /// None hides the picture; a picture shows at its own size.
    void SetBg(std::shared_ptr<Texture> texture);
    void SetBgEnable(bool enable);
    void SetMapGridEnable(bool enable);
    void SetMapGridDefault();
    void InitDamageIndicator();
    void UpdateDamageIndicator(int64_t hp, int64_t maxHp);
    void SetActiveDamageIndicator(bool isActive);
    const Ref<UiRect>& GetFieldCenter() const { return m_FieldMapCenter; }
    const Ref<SceneObject>& GetFieldOrigin() const { return m_FieldMapOrigin; }
    /// Null until a stage is loaded.
    const MapManager* mapManager() const { return _mapManager.get(); }
    Global::Map::ClearCond GetClearCondition() const;
    Global::Map::DefeatCond GetDefeatCondition() const;

private:
    COMPONENT(StageManager, SingleComponent<StageManager>);
    void Cleanup() override { UnloadMap(); }

    Ref<UiRect> m_FieldMapCenter;
    Ref<SceneObject> m_FieldMapOrigin;
    Ref<RawImage> m_MapBg;
    Ref<MapGrid> m_MapGrid;
    Ref<AreaFightDamageIndicator> m_DamageIndicator;
    std::unique_ptr<MapManager> _mapManager;
};

} // namespace AreaFight

} // namespace drevan
