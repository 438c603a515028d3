#pragma once

#include "battle/flow/game_speed_mode.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/quest_type.h"
#include "engine/core/callback.h"
#include "engine/ui/events/listeners.h"
#include "ui/pages/ui_base.h"
#include "units/enums/party_pos_type.h"
#include "units/enums/player_side.h"
#include "units/master/enemy_unit_info.h"

#include <array>
#include <optional>

namespace drevan {

class AlphaTween;
class AttackButton;
class BattleActor;
class BattleCombo;
class BattleTotalDamage;
class BattleDialogUI;
class BattleUIResourceManager;
class BattleCameraController;
class BattleCutscene;
class BattleManager;
class BattleStoryManager;
class BodyPartCursor;
class BodyPartPanel;
class BreakAttachmentUIEffect;
class CautionDialogManager;
class ConfirmGiveUp;
class EnemyAttachmentDialog;
class UIAnimation;
class Button;
class Camera;
class CharaManager;
class CharaStatus;
class EnemyPanel;
class Image;
class ItemData;
class LimitTurnUI;
class LumoCamera;
class LumoInstance;
class ObjectTemplate;
class PlayerStatus;
class PositionAnimation;
class PositionTween;
class ShiftGaugeUI;
class TemplateCreate;
class Text;
class Toggle;

/// The battle screen: the unit buttons, the enemy plates, the gauges and counters, the toggles and the fade.
/// It decides nothing. The battle drives it every frame, and every tap or drag it hears goes to the battle as a
/// request, which the battle carries out or refuses. Its scene is "BattleUI".
class BattleUI : public UIBase {
public:
    /// What the navigation mark over a unit button shows.
    NESTED_ENUM(SkillNaviTrigger, skill1 = 1, skill2, awakeSkill);
    using EndTurnProgressType = drevan::EndTurnProgressType;

    /// Slots of kept effects, one per unit button or enemy plate.
    using EffectSlots = std::array<Ref<LumoInstance>, 6>;

    // Wiring, by the battle while its scenes load.

    Ref<BattleManager> battleManager;
    Ref<BattleCameraController> cameraController;

    std::string viewCameraText() const;
    void SetViewCameraText(const std::string& text);
    Ref<UiRect> UIRect() const;
    Ref<BattleCombo> chainCounter() const { return battleCombo; }
    bool IsOpenedMenu() const { return isOpenedMenu; }
    void SetOpenedMenu(bool opened) { isOpenedMenu = opened; }
    /// No menu is open: the game speed may change.
    bool IsPlayable() const { return !isOpenedMenu; }
    bool IsNowCutScene() const { return _isNowCutScene; }
    bool IsNowStory() const;
    /// Null on a screen that plays no cut-scenes.
    const Ref<BattleCutscene>& cutscenes() const { return _cutscenes; }

    // Set-up, in this order at the start of the battle and of each further wave.

    void InitializeMenu();
    void InitializeUnitUI(CharaManager& charaManager);
    void InitializeEnemyUI(PlayerStatus& enemySide);
    /// The HUD slides away. The argument changes nothing.
    void StartCutSceneUI(bool isSkill);
    void StartNormalSceneUI();
    void DispEffectCamera(bool enable, bool containBattleUI);
    void InitializeTotalDamage(int64_t start);
    void InitializeSkillNavi();

    // Input, from the unit buttons, the view over the field and the controls.

    void OnClickAttackSlot(PartyPosType pos);
    void OnInvokeSkill(PartyPosType pos);
    void OnSubAction(PartyPosType pos);
    /// `pos` is the front place the button was dropped on.
    void OnDragDropAttackSlot(PartyPosType pos);
    void OnHoldAttackSlot(PartyPosType) {}
    void OnChangeTargetCursor();
    void OnChangeBattleView(Vec2) {}
    void OnClickEndTurn();
    void OnClickMenu() { OpenMenu(); }
    void OnClickAutoPlay();
    void OnClickAutoUseSkill();
    void OnClickBattleSpeed();
    void OnClickChangeCamera();
    void FinishTween();

    // Stories inside the battle.

    void ReserveStoryState();
    void PlayStory(const std::string& fileName, Callback<void()> callback);

    /// Runs on the next frame outside a cut-scene. An empty action is ignored.
    void AddIdleCallBack(Callback<void()> action);

    // Player units (battle_ui_units.cpp).

    void ChangeAttackButtonChara(AttackButton& slot, Ref<BattleActor> unit);
    void UpdatePlayerPanels();
    void UpdateDummyAttackButtons();
    bool IsDispAbilityPlay() const;
    /// The first side's shift gauge, 0..3.
    void SetSkillGauge(int points);
    void UpdateSkillNaviDispSetting();
    void SkillNaviUpdate(bool forceUpdate);
    bool IsEnableSkill() const;
    void CreateEffectSkillNavi(int id, int trigger);
    void ReleaseEffectSkillNavi(int id);

    Ref<AttackButton> GetAttackButton(PartyPosType pos) const;
    Ref<AttackButton> GetPlayerPanel(PartyPosType pos) const { return GetAttackButton(pos); }
    Ref<AttackButton> GetPlayerPanel(const BattleActor& unit) const;
    const std::vector<Ref<AttackButton>>& attackButtons() const { return _attackButtons; }
    /// The home place of a slot: where its container stands.
    Vec2 GetSlotHomePosition(PartyPosType pos) const;

    // Toggles, counters and the fade (battle_ui_controls.cpp).

    bool isAutoPlay() const { return _isAutoPlay; }
    void SetAutoPlay(bool isOn);
    /// Whether a wave is still opening, before the player's turn: the menu cannot open yet.
    bool IsOpening() const;
    bool isAutoUseSkill() const { return _isAutoUseSkill; }
    void SetAutoUseSkill(bool isOn);
    void SetBattleSpeed(GameSpeedMode speed);
    void SetEnableEndTurn(bool enable);
    /// 0..1: how far the turn has gone towards ending by itself.
    void SetEndTurnProgess(float progress);
    void SetLimitTurn();
    /// Each frame: the wave of the waves and the turn, on the pill at the top.
    void SetWaveTurn();
    void SetCombo(int count);
    void DispComboUI() { _isDispCombo = true; }
    void ResetCombo() {}
    void SetTutorialInfo();
    void ChangeTutorialAttackButtonMode(int mode);

    Ref<BattleDialogUI> menu() const { return dialogUI; }
    void OpenMenu();
    void CloseMenu();
    void BackKeyClose() override;
    bool IsOpenableMenu() const;
    void CreateGiveUpDialog();
    /// 0 is yes, 1 no.
    void OnClickDialog(int index);

    int64_t turnDamage() const { return _turnDamage; }
    void AddTurnDamage(int64_t damage) { _turnDamage += damage; }
    void InitTurnDamage() { _turnDamage = 0; }
    void UpdateTotalDamageDispSetting();
    /// The total-damage counter, which the battle tells of attacks, hits, skills and turns.
    Ref<BattleTotalDamage> totalDamageController;
    Ref<BattleUIResourceManager> battleUIResourceManager() const { return _battleUIResourceManager; }

    /// `fadeTime` in frames; callers pass whole numbers.
    void StartFadeIn(Color color, float fadeTime, Callback<void()> finished);
    void StartFadeOut(Color color, float fadeTime, Callback<void()> finished);
    void UpdateFade();

    void SetContinueBGEnable(bool enable);
    void CreateItemNum(const ItemData& item, Vec3 position, float delay);
    /// The production player keeps no break production that this would clear.
    void SetBreakScreenProduction(bool) {}
    Ref<UiRect> Get2DProductionRoot() const { return _battle2DProduction; }

    /// A skill, a session start, an area clear or the opening: announcements on the plates wait.
    bool IsUpdateAbility() const;

    // Enemy plates, body parts and targeting (battle_ui_enemies.cpp).

    void InitializeEnemyPanel(PlayerStatus& enemySide);
    void CreateEnemyPanel(QuestType type);
    void SetPanelPositions(bool isBoss, bool useBreakAttachment);
    /// The damage totals go to the place of the wave and of the camera's view.
    void PlaceTotals();
    /// While a lesson points up at the enemies' plates from under them, the totals stand where a boss wave has them,
    /// out of the pointers' way.
    void MakeWayForPlatePointers(bool isPointing) { _isPlatePointed = isPointing; }
    /// Whether the battle's camera looks steeply down on the field, as the overlook does, rather than across it.
    bool IsFieldSeenFromAbove() const;
    /// A resumed match: each plate goes to the match's point of its place.
    void PlaceEnemyPanelsAtPvPPoints();
    void UpdateEnemyPanels();
    void UpdateEnemyPanel(EnemyPanel& panel);
    void SetTargetEnemyGauge(Ref<BattleActor> target);
    void SetTargetEnemyGauge(const std::vector<Ref<BattleActor>>& targets);
    Ref<EnemyPanel> GetEnemyPanel(const BattleActor& unit) const;
    const std::vector<Ref<EnemyPanel>>& enemyPanels() const { return _enemyPanels; }
    Ref<EnemyPanel> bossPanel() const { return _bossPanel; }
    void CreateBodyPartCursor();
    void SetBodyPartCursorPosition(bool isVisible, Vec3 canvasPosition);
    void RotateBodyPartCursor(Vec3 deltaAngle);
    void DestroyBodyPartCursor();
    void CreateEffectWeakpoint(const BattleActor& unit, const EnemyUnitInfo::Weak& weak);
    void TypeChangeWeakPointReturn(const BattleActor& unit, bool isAwaking);
    void InitBodyPartTree();
    void UpdateBodyPartTree();
    void UpdateBodyPartPanel(BodyPartPanel& panel, bool isChangeTarget);
    /// The enemy of this wave that has body parts, if it stands.
    Ref<BattleActor> BodyPartUnit() const;
    /// The player's turn, in a state that aims at parts, with that enemy standing.
    bool IsBodyPartShowable() const;
    const std::vector<Ref<BodyPartPanel>>& bodyPartPlates() const { return bodyPartPanels; }
    Ref<BreakAttachmentUIEffect> breakAttachmentEffect() const { return breakAttachmentUIEffect; }
    Ref<EnemyAttachmentDialog> attachmentDialog() const { return enemyAttachmentDialog; }
    /// The menu host that shows the enemy's side, where the layout has one.
    Ref<BattleDialogUI> enemyDialog() const { return EnemydialogUI; }
    /// The give-up question after a refused continue, made on first use. False when it cannot be made.
    bool ShowConfirmGiveUp(Callback<void()> yes, Callback<void()> no);
    void CloseConfirmGiveUp();
    Ref<ConfirmGiveUp> confirmGiveUpPanel() const { return confirmGiveUp; }
    /// The legal notice of what stones buy.
    void OpenCaution();
    Ref<SceneObject> CreateContinueObject(const Ref<SceneObject>& original);
    /// Lists the enemy's attachments of its current form, the broken ones marked.
    void SetEnemyAttachmentDialog(Ref<BattleActor> enemy);

    // Effects over the gauges (battle_ui_effects.cpp).

    Ref<Camera> cameraUI() const { return _cameraUI; }
    Ref<UiRect> battleUIEffectCanvas() const { return _battleUIEffectCanvas; }
    Ref<UiRect> battleUICanvas() const { return _battleUICanvas; }
    /// Where the screen's break stamp stands: its own place when the layout has one, else the whole canvas.
    Ref<UiRect> breakStampPoint() const { return _breakStampPoint ? _breakStampPoint : _battleUICanvas; }
    Ref<SceneObject> objectsParent() const { return _objectsParent; }

    std::string GetEffectObjNameSkillMax(int id) const;
    static std::string GetEffectNameSkillMax(PartyPosType pos);
    std::string GetEffectObjNameSkillMaxEnemy(int id) const;
    std::string GetEffectNameSkillMaxEnemy(PartyPosType pos) const;

    void CreateEffectSkillMax(int id);
    void ReleaseEffectSkillMax(int id);
    void CreateEffectBreakGauge(int id);
    void ReleaseEffectBreakGauge(int id);
    void CreateEffectMaxResonance(int id);
    void ReleaseEffectMaxResonance(int id);
    void CreateEffectSkillMaxEnemy(int id);
    void ReleaseEffectSkillMaxEnemy(int id);
    void CreateEffectBreakGaugeEnemy(int id);
    void ReleaseEffectBreakGaugeEnemy(int id);
    void CreateEffectTargetGaugeBreakGaugeEnemy(int id);
    void ReleaseEffectTargetGaugeBreakGaugeEnemy(int id);
    void CreateEffectMaxResonanceEnemy(int id);
    void ReleaseEffectMaxResonanceEnemy(int id);
    void CreateEffectBreakGaugePart(int id);
    void ReleaseEffectBreakGaugePart(int id);
    void CreateEffectSkillMaxBoss();
    void ReleaseEffectSkillMaxBoss();
    void CreateEffectBreakGaugeBoss();
    void ReleaseEffectBreakGaugeBoss();
    void CreateEffectTargetGaugeBreakGaugeBoss();
    void ReleaseEffectTargetGaugeBreakGaugeBoss();

    void CreateEffectHpGaugeRecovery(int id);
    void CreateEffectHpGaugeRecoveryEnemy(int id);
    void CreateEffectTargetHpGaugeRecoveryEnemy(int id);
    void CreateEffectHpGaugeRecoveryEnemyBoss();
    void CreateEffectTargetHpGaugeRecoveryEnemyBoss();
    void CreateEffectSpGaugeRecovery(int id);
    void CreateEffectSpGaugeRecoveryEnemy(int id);
    void CreateEffectTargetSpGaugeRecoveryEnemy(int id);
    void CreateEffectSkillGaugeUpper(int id);
    void CreateEffectSkillGaugeUpperEnemy(int id);
    void CreateEffectDurabilityGaugeRecovery(int id);
    void CreateEffectDurabilityGaugeRecoveryEnemy(int id);
    void CreateEffectTargetDurabilityGaugeRecoveryEnemy(int id);
    void CreateEffectDurabilityGaugeRecoveryBoss();
    void CreateEffectTargetDurabilityGaugeRecoveryBoss();
    void CreateEffectDurabilityDamage(int id);
    void CreateEffectDurabilityDamageEnemy(int id);
    void CreateEffectTargetGaugeDurabilityDamageEnemy(int id);
    void CreateEffectDurabilityDamageBoss();
    void CreateEffectTargetGaugeDurabilityDamageBoss();
    void CreateEffectAPRecovery(int id, PlayerSide side);
    void CreateEffectAPParalyze(int id, PlayerSide side);
    void CreateEffectTypeCahge(int id, PlayerSide side);
    void CreateEffectTypeCahgeBoss();
    void CreateEffectComboUp();

    void EffectUpdate();
    /// Where an effect over `anchor` stands.
    Vec3 GetEffectPos(const UiRect& anchor) const;
    void DestroyAllEffect();

private:
    COMPONENT(BattleUI, UIBase);
    void OnBegin() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine EndCutScene();
    Routine ShowItemNum(std::shared_ptr<ItemData> item, Vec3 position, float delay);
    void RunIdleCallBacks();
    void SlideHud(Vec2 top, Vec2 bottom, Vec2 left);
    bool IsFirstSideTurn() const;
    bool IsTutorial() const;
    bool IsPvP() const;
    QuestType questType() const;

    /// Makes an effect over `anchor` by the common rule: none during a cut-scene for a kept one.
    Ref<LumoInstance> MakeEffect(const std::string& name, Ref<UiRect> anchor, bool behindHud = false,
                                 float scaleRate = 1, int trigger = 0);
    void MakeOneShot(const std::string& name, Ref<UiRect> anchor, int trigger = 0, float scaleRate = 1);
    using PanelRect = Ref<UiRect> (EnemyPanel::*)() const;
    /// A flash over a gauge of an enemy's plate: by the plate's place in a match, the enemy's own otherwise.
    void FlashEnemyGauge(int id, const char* front, const char* back, const char* enemy, PanelRect rect,
                         int trigger = 0);
    using ButtonRect = Ref<UiRect> (AttackButton::*)() const;
    /// A flash over a gauge of a unit's button or an enemy's plate, kept in that side's slot of `own` or `enemy`.
    void FlashSideGauge(int id, PlayerSide side, const char* name, ButtonRect buttonRect, PanelRect panelRect,
                        EffectSlots& own, EffectSlots& enemy);
    /// A flash over a plate's floating target gauge, while it shows.
    void FlashTargetGauge(const Ref<EnemyPanel>& panel, const char* name, PanelRect rect);
    void MakeKept(Ref<LumoInstance>& slot, const std::string& name, Ref<UiRect> anchor, int trigger = 0,
                  bool behindHud = false);
    static void Release(Ref<LumoInstance>& slot, bool hideFirst = false);
    static void Follow(Ref<LumoInstance>& slot, Ref<UiRect> anchor, const BattleUI& ui);
    std::string SideName(PartyPosType pos, const char* front, const char* back, const char* enemy) const;
    Ref<EnemyPanel> EnemyPanelAt(int id) const;
    /// Shows and binds a plate to an enemy at the place it stands on now.
    void BindEnemyPanel(EnemyPanel& panel, const std::shared_ptr<CharaStatus>& status);
    bool IsShownOnPanel(const BattleActor& unit) const;
    /// A quest's plates keep their units, except that a plate whose unit has left its place goes to the unit that
    /// took that place, when no other plate shows it.
    void HandOverEnemyPanels();
    Ref<AttackButton> ButtonAt(int id) const;

    // The screen's parts.
    Ref<SceneObject> _objectsParent;
    Ref<Image> fadeImage;
    Ref<Camera> _cameraUI;
    Ref<UiRect> _battleUICanvas;
    Ref<UiRect> _breakStampPoint;
    Ref<UiRect> _battleUIEffectCanvas;
    Ref<UiRect> _battle2DProduction;
    Ref<Image> imageAutoPlay;
    Ref<SceneObject> objAutoUseSkill;
    Ref<AlphaTween> tweenAplhaAutoUseSkill;
    Ref<PositionTween> tweenposAutoUseSkill;
    Ref<Toggle> toggleAutoUseSkill;
    Ref<Image> imageAutoSkillIsOn;
    Ref<UiRect> battleSpeedIconRect;
    Ref<Image> imageBattleSpeed;
    Ref<Image> battleSpeedIconImage;
    Color autoColor = kWhite;
    Ref<SceneObject> onAutoImage;
    Ref<SceneObject> onTotalDamageButtonImage;
    Ref<Image> imageMenu;
    Ref<Text> textViewCamera;
    Ref<Button> buttonEndTurn;
    Ref<Image> _buttonEndTurnImage;
    /// The button's caption, which a tutorial changes; and the colour in which a tutorial shows the turn's end coming,
    /// one that the disabled button's sunk face lets through.
    Ref<Text> _endTurnText;
    Color _tutorialEndTurnProgressColor = kWhite;
    Ref<Image> imageStreak;
    Ref<Image> imageFlare;
    Ref<Text> _currentTurnText;
    /// The pill that tells the wave and the turn.
    Ref<Text> _waveTurnText;
    std::vector<Ref<TemplateCreate>> _attackButtonCreaters;
    std::vector<Ref<TemplateCreate>> _dummyAttackButtonCreaters;
    Ref<ShiftGaugeUI> _shiftGauge;
    Ref<BattleCombo> battleCombo;
    Ref<BattleUIResourceManager> _battleUIResourceManager;
    Ref<SceneObject> enemyRoot;
    Ref<SceneObject> enemyPanelTemplate;
    Ref<SceneObject> bossUiTemplate;
    Ref<SceneObject> enemyPvPFrontTemplate;
    Ref<SceneObject> enemyPvPBackTemplate;
    std::vector<Ref<SceneObject>> enemyPanelPoints;
    std::vector<Ref<SceneObject>> enemyPanelPointsWithBoss;
    std::vector<Ref<SceneObject>> _enemyPanelPointsPVP;
    std::vector<Ref<SceneObject>> enemyPanelPointsWithBoss_BreakAttachment;
    /// Where the damage totals stand while a boss's plate pushes the others down; by default where the layout has them.
    Ref<SceneObject> _totalDamagePointWithBoss;
    /// Where they stand while the camera looks down on the field: that view puts the enemies, and the target's
    /// gauge, where they would otherwise be.
    Ref<SceneObject> _totalDamagePointOverlook;
    std::optional<Vec2> _totalDamageBasePosition;
    bool _isBossWave = false;
    bool _isPlatePointed = false;
    /// Where the chain of hits stands in a boss wave, clear of the boss's plate and the plates beneath it.
    Ref<UiRect> _comboPointWithBoss;
    std::vector<Ref<SceneObject>> enemyPanelPointsWithBreakAttachment;
    Ref<ShiftGaugeUI> enemyShiftGauge;
    Ref<SceneObject> _targetGaugeRoot;
    std::vector<Ref<BodyPartPanel>> bodyPartPanels;
    Ref<SceneObject> bodyPartTreeImage;
    Ref<UIAnimation> bodyPartTreeInAnim;
    Ref<EnemyAttachmentDialog> enemyAttachmentDialog;
    Ref<SceneObject> confirmGiveUpTemplate;
    Ref<ConfirmGiveUp> confirmGiveUp;
    Ref<CautionDialogManager> CautionDialog;
    Ref<BreakAttachmentUIEffect> breakAttachmentUIEffect;
    Ref<PositionAnimation> topUI;
    Ref<PositionAnimation> bottomUI;
    Ref<PositionAnimation> leftUI;
    Ref<LimitTurnUI> turnUi;
    Ref<SceneObject> continueBgObj;
    Ref<SceneObject> continueObjectsParent;
    Ref<LumoCamera> effectCameraFront;
    Ref<LumoCamera> effectCameraBack;
    /// By `EndTurnProgressType`, the text aside.
    Ref<Image> imageEndTurnProgressCircle;
    Ref<Image> imageEndTurnProgressRing;
    Ref<Image> imageEndTurnProgressLongBar;
    Ref<Image> imageEndTurnProgressShortBar;
    Ref<Text> textEndTurnProgressText;
    Ref<Image> imageEndTurnProgressButtonRadial;
    Ref<Image> imageEndTurnProgressButtonVertical;
    Ref<BattleStoryManager> storyManager;
    /// Absent on screens that play none.
    Ref<BattleCutscene> _cutscenes;
    /// The in-battle menu, and its twin that shows the enemy's side.
    Ref<BattleDialogUI> dialogUI;
    Ref<BattleDialogUI> EnemydialogUI;
    Ref<SceneObject> itemNumTemplate;
    Ref<SceneObject> itemNumRoot;

    // State.
    std::vector<Ref<AttackButton>> _attackButtons;
    std::vector<Ref<AttackButton>> dummyAttackButtons;
    std::vector<Ref<EnemyPanel>> _enemyPanels;
    Ref<EnemyPanel> _bossPanel;
    Ref<BodyPartCursor> bodyPartCursor;
    bool isOpenedMenu = false;
    bool _isDispCombo = true;
    bool _isAutoUseSkill = false;
    bool _isAutoPlay = false;
    bool _isNowCutScene = false;
    bool isTotalDamageEnable = true;
    PartyPosType targetEnemyPosType = PartyPosType::SubLeader;
    bool _createdEnemyPanel = false;
    bool _treeInitFlag = false;
    bool isSkillNaviEnable = true;
    std::vector<Callback<void()>> idleCallBack;
    int64_t _turnDamage = 0;

    EffectSlots _skillMaxEffect, _skillMaxEffectEnemy, _skillNaviEffect;
    EffectSlots _breakGaugeEffect, _breakGaugeEffectEnemy, _targetGaugeBreakGaugeEffectEnemy;
    EffectSlots _targetGaugeDurabilityDamageEffectEnemy;
    EffectSlots _maxResonanceEffect, _maxResonanceEffectEnemy;
    EffectSlots _apRecoveryEffect, _apRecoveryEffectEnemy;
    EffectSlots _typeChangeEffect, _typeChangeEffectEnemy;
    std::array<Ref<LumoInstance>, 5> _breakGaugeEffectPart;
    Ref<LumoInstance> _skillMaxEffectBoss, _breakGaugeEffectBoss, _targetGaugeBreakGaugeEffectBoss;
    Ref<LumoInstance> _targetGaugeDurabilityDamageEffectBoss, _typeChangeEffectBoss;

    // The fade.
    float fadeOffset = 0;
    float fadeAlpha = 0;
    Color fadeColor = kWhite;
    bool isUpdateFade = false;
    Callback<void()> fadeInFinishCallback;
    Callback<void()> fadeOutFinishCallback;
};

/// The surface over the field. A tap on it turns the target to the next enemy; a drag does not.
class BattleViewUI final : public Component, public PointerDownListener, public PointerUpListener, public DragListener {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    COMPONENT(BattleViewUI, Component);

    Ref<BattleUI> _battleUI;
    /// In screen pixels.
    float dragStartLength = 20;
    bool isDrag = false;
};

} // namespace drevan
