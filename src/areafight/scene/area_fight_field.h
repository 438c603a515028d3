#pragma once

#include "areafight/manager/area_fight_manager.h"
#include "areafight/scene/area_fight_field_icons.h"
#include "areafight/scene/area_fight_stage_view.h"
#include "engine/core/function_ref.h"
#include "engine/scene/single_component.h"
#include "ui/input/ui_gesture.h"

namespace drevan {

class AreaFightUI;
struct AreaFightMilestone;
class BattleEffectProductionBase;
class Camera;
class LumoInstance;
class RawImage;
class RenderSmall;

namespace AreaFight {

class MapGrid;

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

    /// Of the fingers that come down now, in order, the first one on the stage that touches a living legion, and of
    /// those the first in roster order: the legion that a tap selects, or null.
    static AreaFight::Legion* TouchedLegion(const Zb::DataInput& input, const AreaFight::LegionList& legions,
                                            FunctionRef<bool(Vec2 point)> onStage,
                                            FunctionRef<bool(const AreaFight::Legion&, Vec2 point)> touches);

    // AreaFightScreen.

    IAFUnitIcon* GetFieldUnitIcon(int playerNo, int originIndex) override;
    bool IsFrozen() const override;
    void PlayOpening(Done done) override;
    void ShowChangePosition() override;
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
    /// The clear production over the overlay; at its end `callback`, then `done`.
    void PlayGameClearAnim(Callback<void()> callback, Done done);
    void OnGiveUp() override;
    void GameEnd(SceneNames::Scene target) override;
    void OnFormation(int playerNo, const Formation& formation, bool isChange) override;
    void OnHit(const AreaFight::AttackCommand& command) override;
    void OnDead(AreaFight::Legion& legion) override;
    void OnRecover(AreaFight::Legion& legion, int value) override;
    void OnBullet(const AreaFight::AttackCommand& command) override;
    void OnSkill(AreaFight::Legion& caster) override;
    void OnSelect(AreaFight::Legion& legion) override;
    void UpdateDamageIndicator(int64_t hp, int64_t maxHp) override;
    void SetLimitTime(int restFrame) override;
    void SetRemainEnemy(int remain) override;
    void CreateStatusEffect(AreaFight::Legion& legion, ConditionKind kind) override;
    void CreateFieldEffect(AreaFight::Legion& legion, std::string_view name, float scale) override {
        CreateFieldEffectInvScale(legion, name, scale);
    }
    /// An effect on the field where a legion's mark stands, at `scale` whatever the field's own scale, playing at the
    /// game's speed. None while the mark is hidden or the effect unknown.
    Ref<LumoInstance> CreateFieldEffectInvScale(const AreaFight::Legion& chara, std::string_view effectName,
                                                float scale);
    void PlayVoice(const AreaFight::Legion& legion, std::string_view cue) override;
    void PlaySe(int seId) override;
    void PlayBgm(int bgmId) override;
    void PlayJingle(int jingleId) override;
    void SetMapShake(const AreaFight::ShakeParam& shakeParam);
    /// The shake of an opponent's legion falling.
    void DeadMapShake();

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
    void OnLateFrame() override;
    void Cleanup() override;
    Routine StartFight();
    Routine LoadOverlay();
    Routine LoadVoices(std::array<std::shared_ptr<AreaFightPartyData>, 2> decks);
    void UnloadVoices();
    /// The field is drawn by its own camera into a picture of the screen's height, which the screen shows under the
    /// stage's rectangle.
    void InitRenderSmall();
    /// Again whenever the screen's size changes.
    void AimRenderCamera();
    void SetUpOverlay();
    /// The guide pop-ups of the briefing and of the first full gauge, each once, while the fight waits.
    void SetUpGuides();
    void ShowGuide(int mode);
    void RestoreAreaFightMilestone();
    /// The record of the current fight takes the interrupted one's player, opponent, token, hash, fight and stage.
    static void ApplyAreaFightDataInfo(const AreaFightMilestone& milestone);
    static void RestoreSaveData(AreaFightSetup& setup);
    /// The formation and the speed are kept for the next fight.
    void SaveAreaFightConfig();
    void InitScreenEffect();
    static void ShowTapEffects(bool show);
    void UpdateInputGameMain();
    AreaFightFieldUnitIcon* IconOf(const AreaFight::Legion& legion);
    Vec2 ToField(Vec2 mapPosition) const;
    /// The markers of the player's formation places, beneath the legions.
    void InitFieldFormations(const Formation::Places& places);
    void DestroyFieldFormation();
    /// A field effect kicked with `trigger`, when above 0, which picks its variant.
    void PlayEffectOn(const AreaFight::Legion& legion, std::string_view name, float scale = 1, int trigger = 0);
    /// The bullets' effects follow them, and end with them.
    void StepBulletEffects();
    void AddMark(const AreaFight::Legion& over, const std::string& text, Color color, float lift, int fontSize);
    /// The damage number of a hit, and the guard and miss marks, from the effect service's pieces; words of our own
    /// when it has none.
    void ShowHit(const AreaFight::Legion& defender, DamageActionType action, int damage);
    void StepMarks(int ticks);
    /// A losing tip fades in over the field; `done` once it covers it.
    void ShowLosingTip(Done done);

    std::unique_ptr<AreaFightManager> _manager;
    Ref<AreaFightUI> _ui;
    Zb::UIGesture inputManager;
    std::map<std::pair<int, int>, Ref<AreaFightFieldUnitIcon>> _icons;
    std::vector<Ref<SceneObject>> _bulletMarks;
    std::vector<std::pair<const AreaFight::AttackCommand*, Ref<LumoInstance>>> _bulletEffects;
    std::vector<FloatingMark> _marks;
    std::vector<AreaFight::AreaFightBattleUIEffect> _statusEffects;
    std::vector<Ref<AreaFightFieldFormationIcon>> _formationIcons;
    /// A losing tip already covers the field, so the way out needs no fade of its own.
    bool _coveredByTip = false;
    /// The leaders of both sides, whose voice sheets the fight holds until the scene is left.
    std::vector<std::shared_ptr<CharaParamBase>> _voicedLeaders;
    AreaFight::MapShake mapShake;
    int _lastTick = 0;
    Vec2 _aimedFor{0};

    /// Set on the scene.
    AreaFight::ShakeParam deadShakeParam;
    Ref<RenderSmall> renderSmall;
    Ref<Camera> renderCamera;
    /// Clips the field's picture to the stage.
    Ref<SceneObject> renderMask2D;
    /// The stage's middle at rest, which the close-up does not move.
    Ref<SceneObject> _stageCenter;

    Ref<SceneObject> _field;
    Ref<SceneObject> _shakeRoot;
    Ref<SceneObject> _iconTemplate;
    Ref<SceneObject> _bulletTemplate;
    Ref<SceneObject> _markTemplate;
    Ref<SceneObject> _formationIconTemplate;
    Ref<AreaFightFieldCameraController> fieldCameraController;
    Ref<AreaFight::StageManager> stageManager;
};

/// Only moves on to the main scene, through the download of what the fight still lacks.
class AreaFightStandby final : public Component {
private:
    COMPONENT(AreaFightStandby, Component);
    void OnBegin() override;
};

} // namespace drevan
