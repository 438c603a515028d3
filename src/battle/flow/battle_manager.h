#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/drops/session_setting.h"
#include "battle/flow/battle_state.h"
#include "battle/flow/game_speed_mode.h"
#include "battle/presentation/characters/motion_index.h"
#include "battle/presentation/effects/battle_view.h"
#include "battle/rules/quest_type.h"
#include "data/run/scene_names.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "shell/state_machine.h"
#include "ui/pages/manager_page_base.h"
#include "units/enums/party_pos_type.h"
#include "units/enums/player_side.h"

namespace drevan {

namespace AIPattern {
struct AIPatternList;
class StorategyManager;
} // namespace AIPattern

class AbilityManager;
struct AchievementInfo;
class AttackCommand;
class AttackCommandManager;
class BaseActor;
class BattleActor;
class BattleCameraController;
class BattleContinueManager;
class BattleEffect;
class BattleEffectCamera;
class BattleUI;
class Camera;
class ChainCount;
class CharaManager;
class DropItem;
class DyingSkillCommand;
class FilterController;
class GameStatus;
class HandheldCamera;
class Party;
class PlayerStatus;
class QuestTrophyManager;
class SoundSource;
class RenderSmall;
class SceneObject;
class ScreenEffect;
class SkillManager;
class Text;
class TutorialParamData;
enum class TutorialCursorPos;
enum class FocusPivotY;
struct BattleActorMilestone;
struct BattlePlayerMilestone;
struct QuestParam;
struct StatisticsData;

/// The battle scene's controller. Its parts reach it through `BattleView` and the modes' links; outside the flow only
/// the camera and its filter still ask for it as the scene's single component. It owns the battle's sub-modules, loads
/// the battle in a fixed order, and runs the battle state machine in the fixed step; the per-frame loop only drives
/// what is seen.
///
/// One class over several sources, by topic: loading and loops, states, HUD feed, turn change, commands, setup,
/// slots, and the end of battle.
class BattleManager : public ManagerPageBase<BattleManager>, public BattleView {
public:
    static constexpr int PlayerCount = 2;
    static constexpr int DyingSkillHitFrame = 120;
    static constexpr int DyingSkillEndFrame = 240;

    using State = BattleState;
    using GameSpeedMode = drevan::GameSpeedMode;
    using TutorialPoint = drevan::TutorialPoint;
    using PartyPosType = drevan::PartyPosType;

    NESTED_ENUM(LayerBattle, BaseLayerMask = 19, AllPlayerLayerMask = 1024, AllEnemyLayerMask = 16384,
                NormalLayerMask = 275, CutinLayerMask = 275);
    NESTED_ENUM(PlayerSkillPhase, Waiting, PreAction, Action, WaitAllIdle);
    NESTED_ENUM(NaviActive, NAVI_ACTIVE_NONE, NAVI_ACTIVE_LEFT, NAVI_ACTIVE_RIGHT, NAVI_ACTIVE_BOTH);
    NESTED_ENUM(EnemyPartyPosType, Center = 1, Left, Right);

    /// An arrow of a tutorial step: which way it points, and where, from the edge that `pivot` names.
    struct TutorialCursor {
        TutorialCursorPos kind;
        Vec2 at;
        FocusPivotY pivot;
    };

    /// One step of a tutorial battle's script.
    struct TutorialContent {
        TutorialPoint checkPoint = TutorialPoint::None;
        std::shared_ptr<TutorialParamData> paramData;
        /// Runs once, when the step starts playing.
        Callback<void()> onStart;
        /// The navigator's tap.
        Callback<void()> onClick;

        /// Adds arrows, measured from the middle of the screen across.
        void SetCursorEx(bool isCursor, const std::vector<TutorialCursor>& cursors);
        void SetCursor(bool isCursor, TutorialCursor cursor);
        void SetFocus(bool isFocus, float x, float y, float width, float height);
        /// Hands the step to the navigator, or releases her for a `Wait`, then runs `onStart`.
        void Play();
    };

    /// What a battle resumed from its snapshot starts from. Both lists stay empty in a fresh battle.
    struct RestoreInfo {
        RestoreInfo();
        ~RestoreInfo();
        std::vector<std::shared_ptr<BattleActorMilestone>> players;
        std::vector<std::shared_ptr<BattleActorMilestone>> enemies;
        std::shared_ptr<BattlePlayerMilestone> playerData;
        std::shared_ptr<BattlePlayerMilestone> enemyData;
        int usageCount = 0;
    };

    /// Guards against calling into an object that has not been made yet.
    struct CheckException {
        template <class T>
        static void IsReadySingleInstance(const Ref<T>& obj) {
            if (!obj) {
                throw Fault(TypeName(typeid(T)) + " はnullです。事前に準備してから関数を起動してください。");
            }
        }
    };

    /// States are equal by value.
    static bool StateComparer(State a, State b) { return a == b; }

    /// The speed of each `GameSpeedMode`.
    static constexpr std::array<float, 2> GameSpeed = {1.0f, 1.6f};

    BattleManager();
    ~BattleManager() override;

    // Loading and loops (battle_manager.cpp).

    StateMachine<State>& BattleStateMachine() { return *_stateMachine; }
    const std::shared_ptr<GameStatus>& BattleGameStatus() const { return _gameStatus; }
    const std::shared_ptr<GameStatus>& gameStatus() const { return _gameStatus; }
    State CurrentState() const;
    bool isLoadFinished() const { return _isLoadFinished; }

    AttackCommandManager* attackCommandManager() const { return _attackCommandManager.get(); }
    SkillManager* skillManager() const { return _skillManager.get(); }
    AbilityManager* abilityManager() const { return _abilityManager.get(); }
    ChainCount* chainCount() const { return _chainCount.get(); }
    QuestTrophyManager* questTrophyManager() const { return _questTrophyManager.get(); }
    StatisticsData& statisticsData() const { return *_statisticsData; }
    Ref<CharaManager> charaManager() const { return _charaManager; }
    /// The offer after a defeat.
    Ref<BattleContinueManager> continueFlow() const { return continueManager; }
    Ref<BattleUI> battleUI() const { return _battleUI; }
    Ref<BattleCameraController> cameraController() const { return _cameraController; }
    Ref<SceneObject> EffectRoot() const { return effectRoot; }
    Ref<SceneObject> ProductionRoot() const;
    Ref<SceneObject> GaugeRoot() const { return gaugeRoot; }
    Ref<SceneObject> DamageNumberRoot() const { return damageNumberRoot; }

    bool IsPvP() const;
    bool IsRaid() const;
    bool IsStory() const;
    bool IsBattleMode(BattleMode mode) const;
    bool IsTutorial() const;
    bool IsPlayingAnimation() const;
    bool isRushTime() const { return false; }
    bool isRushTimeDisp() const { return false; }
    bool isDamageNumberDisable() const { return false; }

    /// The turn within the current session, from 1.
    int GetSessionTurn() const;
    void EnqueueDyingSkill(std::shared_ptr<DyingSkillCommand> info);
    void UpdateMenuConfigInfo();

    float CurrentGameSpeed() const;
    float operator[](GameSpeedMode mode) const { return GameSpeed.at(size_t(mode)); }
    void OnChangeGameSpeed();
    void ChangeGameSpeed(GameSpeedMode newMode);
    void ResetGameSpeed();
    void UpdateGameSpeed(bool force);
    bool IsGameSpeedChange() const;

    /// The camera layers of every unit now visible, over the field's own.
    int GetNormalLayerMask() const;
    void UpdateCamera();

    // States (battle_manager_states.cpp).

    void InitializeStates();
    State StartState() const;
    bool IsTurnEnd();
    State CheckDeath() const;
    void SetTargetEnemy(PartyPosType posType, int bodyPartIndex);
    void StandbyNextPhase(int durationFrame);
    void StartSessionCamera();
    void InitTurn(int currentTurn);
    void PlayBGM();
    bool TryGetPlayBossPrologue(std::string& prologue) const;
    bool TryGetPlayBossEpilogue(std::string& epilogue) const;
    void RequestNextTutorial(TutorialPoint checkPoint);
    /// The tutorial's script still waits for the player to fire a skill or shift before the turn changes.
    bool IsTutorialCommandAwaited() const;

    // The HUD and effect feed (battle_manager_hud.cpp).

    void UpdateBattleUI();
    void UpdateAttackButtons();
    void SetSkillGauge();
    /// Outside the session start, shows the target gauge on the targeted enemy.
    void SetTargetEnemy();
    int GetNeedSp(PartyPosType postype, PlayerSide side) const;
    void CheckPlayerSpEnough(Ref<BattleActor> actor, PartyPosType posType);
    void CheckEnemySpMax(Ref<BattleActor> actor, PartyPosType posType);
    void PlayRecoveryEffectHp(Ref<BattleActor> actor);
    void PlayRecoveryEffectSp(Ref<BattleActor> actor);
    void PlayRecoveryEffectPlayerDurability(Ref<BattleActor> actor);
    void PlayRecoveryEffectEnemyDurability(Ref<BattleActor> actor);
    void PlayDamageEffectDurability(Ref<BattleActor> actor);
    void PlayApRecoveryEffect(Ref<BattleActor> actor);
    void PlayApParalyzeEffect(Ref<BattleActor> actor);
    void AddTotalDamage(Ref<BattleActor> caster, Ref<BattleActor> receiver, int64_t dmg);

    // Turn change (battle_manager_turns.cpp).

    void Bleeding();
    void IncrementTurn();
    void TurnRecover(PlayerSide side);
    void OnTriggerAll();
    void ResurrectionAttachment(Ref<BattleActor> actor, bool animFlag);

    // Commands and targeting (battle_manager_commands.cpp).

    bool IsEnqueueCommand(bool log) const;
    std::shared_ptr<AttackCommand> OnAttack(PartyPosType attackerPos, PartyPosType defenderPos, int bodyPartIndex);
    void OnInvokeSkill(PartyPosType attackerPos, PartyPosType defenderPos, int bodyPartIndex);
    bool OnSkill(PartyPosType attackerPos, PartyPosType defenderPos, int bodyPartIndex);
    bool OnSubAction(PartyPosType attackerPos, PartyPosType defenderPos);
    bool OnShift(PartyPosType replacePos, PartyPosType defenderPos, int bodyPartIndex);
    bool OnRevive(PartyPosType posType);
    void OnEndTurn();
    void ChangeTargetCursorToNext();
    void OnClickBodyPartPanel(int index);
    void OnChangeTargetEnemy(PartyPosType) {}
    void OnChangeAutoPlay() { SetChangeAutoPlay(!isAutoPlay); }
    void SetChangeAutoPlay(bool value) { isAutoPlay = value; }
    void OnChangeAutoUseSkill() { SetChangeAutoUseSkill(!isAutoUseSkill); }
    void SetChangeAutoUseSkill(bool value);
    int GetPlayerTotalAp(PlayerSide side) const;
    int GetCutinLayerMask() const { return int(LayerBattle::CutinLayerMask); }
    /// Leaves the battle for home.
    void Reset();

    PartyPosType targetEnemyPosType() const { return _targetEnemyPosType; }
    void SetTargetEnemyPosType(PartyPosType value) { _targetEnemyPosType = value; }
    PartyPosType withBodyPartsEnemyPosType() const { return _withBodyPartsEnemyPosType; }
    int targetBodyPartIndex() const { return _targetBodyPartIndex; }
    void SetTargetBodyPartIndex(int value) { _targetBodyPartIndex = value; }
    bool IsOnStagePlayerUI() const { return _isOnStagePlayerUI; }

    // Setup (battle_manager_setup.cpp).

    void InitializeGameStatus();
    void InitializeParty(const std::shared_ptr<QuestParam>& quest, int sessionIndex);
    void InitializePlayerStatus();
    void InitializeCharaStatus();
    void InitializeCharaStatusSide(PlayerSide side);
    void InitializeGame();
    void CreateCharacter();
    void CreateCharacterSide(PlayerSide side);
    void InitializeUI();
    std::vector<int> GetAllAIIDs() const;
    Routine LoadAIID();
    Routine LoadAI(std::vector<int> aiIds);
    std::shared_ptr<const AIPattern::AIPatternList> GetAIPatternList(int aiid) const;
    Routine LoadPvPParam();
    void CreateDummyLight();
    static Color GetColorFromHexString(std::string_view text);
    void BreakAttachment(Ref<BattleActor> actor, bool animate);
    void RefreshAttachment(Ref<BattleActor> actor);
    void OnLoadBg();
    void DeleteBg();

    // Slots and home positions (battle_manager_slots.cpp).

    void InitializeSlot();
    Vec3 ToSlotVector(Vec3 direction) const;
    Vec3 ToSlotPosition(Vec3 point) const;
    Vec4 GetBaseSlotPosition(PlayerSide side, PartyPosType posType) const;
    Vec4 GetSlotPosition(PlayerSide side, PartyPosType posType) const;
    Vec4 GetAdjustPosition(PlayerSide side, PartyPosType posType) const;
    void AdjustHomePosition(Ref<BaseActor> actor, bool randomShift);
    void AdjustAllHomePosition(PlayerSide side, bool randomShift);
    void AdjustAllHomePositionX(PlayerSide side);
    Vec3 GetCanvasPosition(Vec3 point) const override;
    bool isFrontOfView(float z) const override;
    std::optional<Rect> ChainCounterPlace() const override;
    Roots effectRoots() const override;

    // Sessions, deaths and drops (battle_manager_waves.cpp).

    bool IsKillAllEnemy() const;
    bool IsSessionClear() const;
    bool IsLastSession() const;
    bool IsQuestClear() const;
    bool IsDyingPlayer() const;
    bool IsWaitPlayAbility() const;
    Routine LoadSessionModels(bool player, bool enemy);
    void DeleteSession();
    void UnloadSessionEnemy();
    void StandbyNextSession();
    void UpdateDeadActor(Ref<BattleActor> actor, int bodyIndex, bool isBlowOffDead, bool isSkill);
    void UpdateDeadPlayer(Ref<BattleActor> actor);
    void UpdateDeadEnemy(Ref<BattleActor> actor, int bodyIndex);
    /// The category, and the drop row's index (-1 without one), of what the unit or part at the place drops.
    int GetDropItemCategory(PartyPosType posType, int bodyIndex, int& dropDataIndex) const;
    int GetDropItemCategory(PartyPosType posType) const;
    /// Records a drop that the server will be told of.
    void AddDropItem(int dropDataIndex, Ref<BattleActor> actor, int bodyIndex);
    void DropItemNumDisp(const DropMilestone& drop, Ref<BattleActor> actor, int bodyIndex);
    /// Puts a box on the field.
    void AddDropItem(Vec3 position, int category);
    void UpdateDropItems();
    void DeleteAllDropItems();
    const std::vector<DropMilestone>& DropMilestones() const { return questDropMilestone; }

    // The end of battle (battle_manager_end.cpp).

    /// The player gives up: the first side falls and the battle is lost.
    void GiveUp();
    void ContinueGame();
    void ExitGameOver();
    void OnFinishGameOverAnimation();
    void DeadProduction();
    Routine PlayLoseSoulSE();
    Routine ExitGameOverPvP();
    void ExitGameOverRaid();
    void PlayCharaWinLoseMotion();
    void PlayCharaRaidEscapeMotion();
    void DeleteAllConditionEffects();
    void SaveBattleConfig();
    void GameEndProcess(SceneNames::Scene target);

    // Trophies and achievements of a won battle (battle_manager_statistics.cpp).

    void StatisticsUpdateTrophy();
    /// Each known achievement of the list with the progress this battle made on it, where that is above 0.
    std::vector<std::pair<int, int64_t>> GetStatisticsAchievement(const std::vector<int>& ids) const;
    int64_t GetAchievementValue(const AchievementInfo& info) const;

    // The snapshot (battle_manager_snapshot.cpp).

    void SaveBattleMilestone();
    bool RestoreBattleMilestone();
    void RestoreActorsParam();
    void RestoreAutoPlayMode();
    void RestoreGameSpeed();

    // The tutorial (battle_manager_tutorial.cpp).

    void InitializeTutorial();
    void InitializeTutorial1();
    void InitializeTutorial2();
    void InitContent();
    void AddContent(TutorialContent content);
    void EndContent();
    void PlayNextEvent();
    void NextTutorialBattleFromBackkey();
    /// A navigator talk; the faces are ids of the navigator's portraits, 0 for none.
    TutorialContent CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text, int leftId, int leftAdjust,
                                        int rightId, int rightAdjust, NaviActive active, Callback<void()> onClick);
    TutorialContent CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text, int leftId, int rightId,
                                        NaviActive active, Callback<void()> onClick);
    TutorialContent CreateNaviProtoType(TutorialPoint checkPoint, const std::string& text, Callback<void()> onClick);
    /// A clear mask, shown until the next step's point is reported.
    TutorialContent CreateIdle(TutorialPoint checkPoint);
    /// Releases the navigator.
    TutorialContent CreateWait(TutorialPoint checkPoint);
    /// Arrows over a clear mask with a hole, `focus` (x, y, width, height), that lets presses through.
    TutorialContent CreateCursorProtoTypeEx(TutorialPoint checkPoint, const std::vector<TutorialCursor>& cursors,
                                            Vec4 focus, Callback<void()> onClick);
    /// One downward arrow over such a hole.
    TutorialContent CreateCursorProtoType(TutorialPoint checkPoint, Vec2 cursor, Vec4 focus, FocusPivotY pivot,
                                          Callback<void()> onClick);
    /// A pointer at one of the player's unit slots, with the slot left open to presses.
    TutorialContent CreateAllyCursorProtoType(TutorialPoint checkPoint, PartyPosType ally, Callback<void()> onClick);
    static Vec2 GetCursorPosition(PartyPosType position);
    static Vec4 GetFocusPosition(PartyPosType position);
    static Vec2 GetEnemyCursorPosition(EnemyPartyPosType position);
    static std::string GetTutorialString(std::string_view key);
    /// An `AttackButton::TutorialButtonMode` for every unit slot, or for one.
    void ChangeTutorialAttackButtonMode(int mode);
    void ChangeTutorialButtonMode(PartyPosType position, int mode);

    // Scene-provided.
    Ref<RenderSmall> renderSmall;
    std::vector<Ref<SceneObject>> charaPositions;
    Ref<SceneObject> charaRoot;
    Ref<SceneObject> effectRoot;
    Ref<SceneObject> meshTransform;
    Ref<SceneObject> damageNumberRoot;
    Ref<SceneObject> gaugeRoot;
    Ref<ScreenEffect> screenEffect;
    Ref<SceneObject> targetCursor3D;
    Ref<SceneObject> mainCameraPivot;
    Ref<SceneObject> mainCameraSubPosition;
    Ref<SceneObject> mainCamera;
    Ref<BattleEffectCamera> battleEffectCamera;
    Ref<Camera> renderCamera;
    Ref<Camera> previewCamera;
    Ref<Text> textFps;

    // What is drawn; developer pages may flip these.
    bool isEnableBg = true;
    bool isEnableActors = true;
    bool isEnableUI = true;
    ShadowType actorShadowType = ShadowType::GraphicsLevel;
    Color shadowColor = kBlack;
    Vec3 shadowAngles{0};
    bool isForceUpdateShadow = true;

    float time = 0;
    GameSpeedMode gameSpeed = GameSpeedMode::Speedx1;

    // Focus and hand-held camera effects, set by hit processing.
    int breakFrame = 0;
    int roundComboFrame = 0;
    Ref<BaseActor> breakChara;
    Ref<BaseActor> roundComboChara;
    float roundComboCount = 0;
    bool isEnabledHandheldCamera = false;
    float handheldCameraRatio = 0;

    // Skills.
    bool isSkillTime = false;
    bool isBodyPartSkill = false;
    bool isBreakAttacking = false;
    Ref<BattleActor> lastAttackActor;
    Ref<BattleActor> skillChara;
    PlayerSkillPhase playerSkillPhase = PlayerSkillPhase::Waiting;
    /// Each plays once in a battle.
    bool _isLeaderFinishShown = false;
    bool _isBossEntranceShown = false;
    /// The session's start waits while the boss comes on.
    bool _isBossEntrancePlaying = false;
    std::vector<std::shared_ptr<BattleEffect>> battleEffectSkillNames;
    std::deque<std::shared_ptr<DyingSkillCommand>> dyingSkillQueue;
    int dyingSkillWaitFrame = 0;

    // HUD effects held back until control returns to a side, one flag per panel slot.
    std::array<bool, 6> isPlayRecoveryEffectPlayerHp{};
    std::array<bool, 6> isPlayRecoveryEffectPlayerSp{};
    std::array<bool, 6> isPlayRecoveryEffectPlayerDurability{};
    std::array<bool, 6> isPlayRecoveryEffectEnemyHp{};
    std::array<bool, 6> isPlayRecoveryEffectEnemySp{};
    std::array<bool, 6> isPlayRecoveryEffectEnemyDurability{};
    std::array<bool, 6> isPlayRecoveryEffectApPlayer{};
    std::array<bool, 6> isPlayRecoveryEffectApEnemy{};
    std::array<bool, 6> isPlayParalyzeEffectApPlayer{};
    std::array<bool, 6> isPlayParalyzeEffectApEnemy{};
    bool isPlayRecoveryEffectEnemyHpBoss = false;
    bool isPlayRecoveryEffectEnemyDurabilityBoss = false;

    // Turns.
    int autoTurnEndDelayFrame = 0;
    bool isAutoPlay = false;
    bool isAutoUseSkill = false;

    // The field's frame.
    float slotAngle = 0;
    Mat4 slotMatrix{1};
    Vec3 slotNormalX{1, 0, 0};
    Vec3 slotNormalZ{0, 0, 1};

    // The end of battle.
    bool isPvPTurnOver = false;
    bool isDonePlayGameClear = false;
    bool isRaidEscape = false;
    bool isContinue = false;
    bool isGiveUp = false;
    int winLoseMotionStartFrame = 0;

    // Sides and drops.
    std::array<std::shared_ptr<Party>, PlayerCount> party;
    bool isFinishLoadSessionModel = false;
    std::vector<DropMilestone> questDropMilestone;
    std::vector<Ref<DropItem>> dropItems;
    std::vector<Ref<DropItem>> removeDropItems;
    int pvpDroppedItemCount = 0;
    RestoreInfo restoreInfo;

    // The tutorial.
    std::deque<TutorialContent> tutorialContents;
    std::optional<TutorialContent> playingContent;
    std::optional<TutorialContent> lastContent;
    int contentIndex = 0;
    bool isLastNaviWindow = false;
    bool IsExchangeLeaderOnly = false;
    bool IsDefenceOnly = false;
    bool IsAttackHitOnly = false;

protected:
    void OnAwake() override;
    void Cleanup() override;
    void OnFrame() override;

private:
    COMPONENT(BattleManager, ManagerPageBase<BattleManager>);
    void OnBegin() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    Routine Start();
    Routine LoadSubModules();
    Routine LoadUIScene();
    void UpdateRenderSmall();
    void UpdateConcentration();
    void OnChangeState();
    void FlushPendingEffects();
    void EndSkillNames();
    Ref<BattleActor> GetExchangedChara(PlayerSide side, PartyPosType posType) const;
    Ref<BattleActor> GetChara(PlayerSide side, PartyPosType posType) const;
    const SessionSetting* GetSessionSetting(int sessionIndex) const;
    /// The unit the win or lose shot and voice are about: the one asked for, or the leader when there is none.
    Ref<BattleActor> WinLoseFocus(Ref<BattleActor> wanted) const;
    std::vector<DropResultData> MakeDropResults() const;
    void OnGameClear();
    void OnGameFailed();
    void ExitGameOverQuest();
    void LeaveAfterFailedExit();
    /// Fills the skill gauges of the front units of the tutorial's party.
    void FillTutorialSp();

    // State handlers (battle_manager_states.cpp, _turns.cpp and _end.cpp).
    State OnEnterNone();
    State OnUpdateNone();
    State OnEnterGameAwake();
    State OnUpdateGameAwake();
    State OnEnterGameStart();
    State OnUpdateGameStart();
    State OnEnterSessionStart();
    State OnUpdateSessionStart();
    State OnEnterPlayerControl();
    State OnUpdatePlayerControl();
    void OnExitPlayerControl();
    State OnEnterPlayerSkill();
    void PlayLeaderFinish();
    Ref<BattleActor> FindBoss() const;
    void ReserveBossEntrance();
    void PlayBossEntrance(Callback<void()> onEnd);
    State OnUpdatePlayerSkill();
    State OnEnterBreakBody();
    State OnUpdateBreakBody();
    State OnEnterDyingSkill();
    State OnUpdateDyingSkill();
    void OnExitDyingSkill();
    State OnEnterChangeTurn();
    State OnUpdateChangeTurn();
    void OnExitChangeTurn();
    State OnEnterAreaClear();
    State OnUpdateAreaClear();
    void OnExitAreaClear();
    State OnEnterAllClear();
    State OnUpdateAllClear();
    void OnExitAllClear();
    State OnEnterWin();
    State OnUpdateWin();
    State OnEnterContinue();
    State OnUpdateContinue();
    State OnEnterGameOver();
    State OnUpdateGameOver();

    // Scene-provided, of classes that the scene's other owners build.
    Ref<CharaManager> _charaManager;
    Ref<BattleCameraController> _cameraController;
    Ref<BattleContinueManager> continueManager;
    Ref<HandheldCamera> handheldCamera;
    Ref<SoundSource> audioSource;

    // Created at awake.
    std::shared_ptr<ChainCount> _chainCount;
    std::shared_ptr<SkillManager> _skillManager;
    std::shared_ptr<AbilityManager> _abilityManager;
    std::shared_ptr<AttackCommandManager> _attackCommandManager;
    Ref<AIPattern::StorategyManager> storategyManager;
    Ref<FilterController> filterController;
    std::unique_ptr<QuestTrophyManager> _questTrophyManager;
    std::string _playerSpMaxEeffectName;
    std::string _enemySpMaxEffectName;

    Ref<SceneObject> _eventSystem;
    Ref<BattleUI> _battleUI;

    bool _isLoadFinished = false;
    std::unique_ptr<StateMachine<State>> _stateMachine;
    int _stateFrame = 0;
    bool _waitOneFrame = false;
    std::shared_ptr<DyingSkillCommand> _playingDyingSkill;
    bool _isOnStagePlayerUI = false;
    PartyPosType _targetEnemyPosType = PartyPosType::Leader;
    PartyPosType _withBodyPartsEnemyPosType = PartyPosType::Leader;
    int _targetBodyPartIndex = -1;

    std::shared_ptr<GameStatus> _gameStatus;
    std::unique_ptr<StatisticsData> _statisticsData;
};

} // namespace drevan
