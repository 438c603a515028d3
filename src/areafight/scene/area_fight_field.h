#pragma once

#include "areafight/manager/area_fight_manager.h"
#include "areafight/overlay/area_fight_gauges.h"
#include "shell/single_component.h"
#include "ui/input/ui_gesture.h"

namespace drevan {

class Camera;

class Animator;
class AreaFightUI;
class Image;
class Material;
class RawImage;
class Text;

namespace AreaFight {

class MapGrid;

/// The arrow of where a legion faces, turning a tenth of the way each frame.
class DirArrow {
public:
    static constexpr float RATE_ROT_SMOOTH = 0.1f;

    void Bind(Ref<SceneObject> root) { m_ArrowRoot = std::move(root); }
    /// Whole degrees of a 16-bit angle.
    static float ToDegrees(int hexRotate);
    void SetRotation(int hexRotate);
    void UpdateRotation(int hexRotate);
    void SetEnable(bool on);
    float degrees() const { return _degrees; }

private:
    Ref<SceneObject> m_ArrowRoot;
    float _degrees = 0;
};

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

/// A legion on the field: its leader's face in its side's colour, a crown on each side's leader, the HP under it, an
/// arrow for where it faces, its reach while selected, and its supporters swinging in before the fight.
class AreaFightFieldUnitIcon final : public Component, public IAFUnitIcon {
public:
    static constexpr int DISTANCE_SWING = 150;
    static constexpr float TIME_SWING = 0.8f;

    void Init(const AreaFight::Legion& legion, Vec2 fieldSize);
    void Refresh();

    void StartGameDisp() override;
    void UpdatePosition() override { Refresh(); }
    void OnDamage(int) override;
    void OnRecover(int) override;
    void OnDead() override;
    void OnSelect(bool selected) override;
    /// A hit that landed: the face flashes.
    void Flash();
    void Tick(float seconds);
    bool IsExistSupporter() const;
    bool StartSupportersSwings();
    /// One fixed step of the swing; false once it has ended.
    bool UpdateSupportersSwings();
    /// Whether the swing has just ended; true once.
    bool swung() { return std::exchange(_justSwung, false); }

    const AreaFight::Legion* ManagedChara() const { return _legion; }
    /// Where an effect over the mark stands: its middle seen through the camera, on the plane of its rectangle.
    Vec3 GetEffectPosition(const Camera* camera) const;
    /// Whether a screen point seen through the camera falls on the mark.
    bool IsTouch(const Camera* camera, Vec2 screenPoint) const;

private:
    COMPONENT(AreaFightFieldUnitIcon, Component);

    const AreaFight::Legion* _legion = nullptr;
    Vec2 _fieldSize{};
    float _flashTime = 0;
    float _swingTime = -1;
    bool _justSwung = false;
    AreaFight::DirArrow _dirArrow;
    AreaFight::MeterGauge hpGauge;
    Ref<RawImage> _face;
    Ref<Image> _frame;
    Ref<Image> _ring;
    Ref<Image> _attackRange;
    Ref<SceneObject> _crown;
    Ref<SceneObject> _arrow;
    Ref<Image> _arrowImage;
    std::vector<Ref<RawImage>> _supporters;
};

/// A place of the player's formation on the field during the briefing; a place that grants abilities is marked.
class AreaFightFieldFormationIcon final : public Component {
public:
    void Init(const Formation::PlaceInfo& place, Vec2 fieldSize);
    const Formation::PlaceInfo& formationInfo() const { return _formationInfo; }

private:
    COMPONENT(AreaFightFieldFormationIcon, Component);

    Ref<Image> baseIcon;
    Ref<SceneObject> abilityMark;
    Formation::PlaceInfo _formationInfo;
};

class BattleEffectProductionBase;

namespace AreaFight {

/// A 2D production over the field that lives while it plays: the rising icon of a condition put on a legion.
class AreaFightBattleUIEffect {
public:
    /// Starts it again from its beginning.
    explicit AreaFightBattleUIEffect(Ref<BattleEffectProductionBase> effect);
    /// False once it has played; the caller then deletes it.
    bool Update();
    void Delete();

private:
    Ref<BattleEffectProductionBase> _effect;
    int frame = 0;
};

} // namespace AreaFight

/// The field of the area fight's main scene: it runs the fight in the fixed step and draws what the rules do. The
/// overlay of buttons and panels stands over it in a scene of its own.
class AreaFightField final : public SingleComponent<AreaFightField>, public AreaFightScreen {
public:
    /// Null until the fight is set up.
    AreaFightManager* manager() { return _manager.get(); }
    AreaFightUI* overlay() const { return _ui.get(); }
    /// The outcome as shown: empty while the fight goes on.
    const std::string& shownOutcome() const { return _outcome; }

    // AreaFightScreen.

    IAFUnitIcon* GetFieldUnitIcon(int playerNo, int originIndex) override;
    bool IsFrozen() const override;
    void PlayOpening(Done done) override;
    void OnBriefing() override;
    void EndBriefing() override;
    void HideBriefing() override;
    bool StartSupportersSwings() override;
    bool UpdateSupportersSwings() override;
    void OnGameMain() override;
    void PlayTimeOver(Done done) override;
    void PlaySkillCutIn(AreaFight::Legion& leader, Callback<void()> done) override;
    void PlayWin(AreaFight::Legion& lastAttacker, Done done) override;
    void PlayLose(Done done) override;
    void OnGiveUp() override;
    void GameEnd(SceneNames::Scene target) override;
    void OnFormation(int playerNo, const Formation& formation, bool isChange) override;
    void OnHit(const AreaFight::AttackCommand& command) override;
    void OnDead(AreaFight::Legion& legion) override;
    void OnRecover(AreaFight::Legion& legion, int value) override;
    void OnSkill(AreaFight::Legion& caster) override;
    void OnSelect(AreaFight::Legion& legion) override;
    void UpdateDamageIndicator(int64_t hp, int64_t maxHp) override;
    void SetLimitTime(int restFrame) override;
    void SetRemainEnemy(int remain) override;
    void CreateStatusEffect(AreaFight::Legion& legion, ConditionKind kind) override;
    void CreateFieldEffect(AreaFight::Legion& legion, std::string_view name, float scale) override;
    void PlaySe(int seId) override;
    void PlayBgm(int bgmId) override;

private:
    COMPONENT(AreaFightField, SingleComponent<AreaFightField>);

    /// A number or mark over a legion that rises and fades for its ticks of game time.
    struct FloatingMark {
        Ref<SceneObject> object;
        Vec2 base{};
        float rise = 10;
        int frame = 0;
        /// Takes its opacity; a mark of words has its text's.
        Callback<void(float alpha)> fade;
    };

    void OnBegin() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Cleanup() override;
    Routine StartFight();
    Routine LoadOverlay();
    /// The stage's own grid, or the default one where the graphics level leaves the grid plain. It shows from the
    /// briefing on.
    Routine LoadMapGrid(std::string gridName);
    void SetUpOverlay();
    /// The guide pop-ups of the briefing and of the first full gauge, each once, while the fight waits.
    void SetUpGuides();
    void ShowGuide(int mode);
    void RestoreAreaFightMilestone();
    void UpdateInputGameMain();
    AreaFightFieldUnitIcon* IconOf(const AreaFight::Legion& legion);
    Vec2 ToField(Vec2 mapPosition) const;
    /// The markers of the player's formation places, beneath the legions.
    void InitFieldFormations(const Formation::Places& places);
    void DestroyFieldFormation();
    /// An effect over a legion's mark; `trigger` above 0 picks a variant.
    void PlayEffectOn(const AreaFight::Legion& legion, std::string_view name, float scale = 1, int trigger = 0);
    void AddMark(const AreaFight::Legion& over, const std::string& text, Color color, float lift, int fontSize);
    /// The damage number of a hit, and the guard and miss marks, from the effect service's pieces; words of our own
    /// when it has none.
    void ShowHit(const AreaFight::Legion& defender, DamageActionType action, int damage);
    void StepMarks(int ticks);

    std::unique_ptr<AreaFightManager> _manager;
    Ref<AreaFightUI> _ui;
    Zb::UIGesture _gesture;
    std::map<std::pair<int, int>, Ref<AreaFightFieldUnitIcon>> _icons;
    std::vector<Ref<SceneObject>> _bulletMarks;
    std::vector<FloatingMark> _marks;
    std::vector<AreaFight::AreaFightBattleUIEffect> _statusEffects;
    std::vector<Ref<AreaFightFieldFormationIcon>> _formationIcons;
    std::string _outcome;
    AreaFight::MapShake _shake;
    int _lastTick = 0;

    Ref<SceneObject> _field;
    Ref<SceneObject> _shakeRoot;
    Ref<RawImage> _background;
    Ref<SceneObject> _iconTemplate;
    Ref<SceneObject> _bulletTemplate;
    Ref<SceneObject> _markTemplate;
    Ref<SceneObject> _formationIconTemplate;
    Ref<AreaFightFieldCameraController> _camera;
    Ref<AreaFightDamageIndicator> _indicator;
    Ref<AreaFight::MapGrid> _mapGrid;
};

/// Only moves on to the main scene, through the download of what the fight still lacks.
class AreaFightStandby final : public Component {
private:
    COMPONENT(AreaFightStandby, Component);
    void OnBegin() override;
};

} // namespace drevan
