#pragma once

#include "areafight/manager/area_fight_screen.h"
#include "areafight/map/map_manager.h"
#include "areafight/master/formation.h"
#include "areafight/match_type.h"
#include "areafight/rules/chara_manager.h"
#include "areafight/rules/skill_manager.h"

namespace drevan {

class AreaFightMasterHolder;
class BattleParam;
class MasterDataHolder;

/// What a fight is played from: both decks, the map, the tables and the tuning, and the seed. Only `seed`'s first four
/// bytes count.
struct AreaFightSetup {
    std::array<std::shared_ptr<AreaFightPartyData>, 2> decks;
    AreaFight::MapInfo mapInfo;
    AreaFight::MapBgInfo mapBgInfo;
    std::shared_ptr<const BattleParam> battleParam;
    std::shared_ptr<const DamageCalcParam> damageParam;
    /// The game's tables, where the legions find their formations, skills and conditions.
    std::shared_ptr<const MasterDataHolder> masterData;
    std::shared_ptr<const AreaFightMasterHolder> masterHolder;
    AreaFight::AIParam aiParam;
    /// The battle hash of a ranked match; a practice match takes `practiceSeed`.
    std::string seed;
    uint32_t practiceSeed = 0;
    AreaFight::MatchType matchType = AreaFight::MatchType::Normal;
    /// The formation chosen last time, and the one that the opponent chose.
    int currentFormationId = 0;
    int enemyFormationId = 0;
    int gameSpeed = 0;
};

/// The overlay's view of the manager.
class IAFManagedUI {
public:
    virtual ~IAFManagedUI() = default;
    virtual void GiveUp() = 0;
    virtual void OnSwapIndex(int sw1, int sw2) = 0;
    virtual void OnChangeFormation() = 0;
    virtual bool IsOpenableMenu() const = 0;
    virtual bool IsBriefing() const = 0;
    virtual int GetCurrentState() const = 0;
    virtual AreaFight::ActorMask GetAlliesForMenu() const = 0;
    virtual int OnChangeGameSpeed() = 0;
    virtual void OnOpenMenu(bool open) = 0;
    virtual void OnOpenEnemyFormation() = 0;
    virtual int GetMyPlayerNo() const { return 0; }
    virtual int GetPlayerCount() const { return 2; }
};

namespace AreaFight {

/// A ranged attack on its way; its outcome was settled when it left. It flies straight from the attacker's edge to the
/// edge of the defender as it stood then, and the hit lands on its last tick. The flight is the fight's own, so that a
/// fight that shows nothing lands its hits on the same ticks: the effect on the field only follows it.
struct BulletEffect {
    static constexpr int kFlightTicks = 30;

    explicit BulletEffect(std::shared_ptr<AttackCommand> hit);
    /// Where it is: a step along its way when it leaves, a step further each tick, and at its end on the last.
    Vec2 Position() const { return start + velocity * float(frame + 1); }
    /// The degrees of its way from the map's x axis.
    float Heading() const;

    std::shared_ptr<AttackCommand> command;
    Vec2 start{};
    /// Map units a tick.
    Vec2 velocity{};
    int frame = 0;
};

} // namespace AreaFight

/// The spine of an area fight: its states, the fixed step and its ticks, the player's events, the formations, the
/// hits, and the outcome. It draws nothing itself; it asks its `AreaFightScreen`, which may show nothing at all.
class AreaFightManager final : public IAFManagedChara,
                               public IAFAttackCommand,
                               public IAFManagedUI,
                               public AreaFight::ISkillOwner {
public:
    NESTED_ENUM(State, None, GameAwake, AppearMap, GroupSwitch, GameStart, GameMain, PlayerSkill, AllClear, Win,
                Continue, GameOver, TimeOut, Tutorial);
    NESTED_ENUM(GameSpeedMode, Speedx1, Speedx2, Speedx4, Max);
    NESTED_ENUM(PacketType, None, InvokeSkill);
    NESTED_ENUM(WinLose, Lose, Win);
    // The steps inside the states that play out over several fixed steps.
    NESTED_ENUM(MapAppearState, Wait, MapAnim, TextAnim, Popup);
    NESTED_ENUM(BattleStartState, None, StartOutBriefing, WaitBriefing, TextAnim, SupportAnim, WaitSupportAnim,
                WaitSupportEff, Sync, AllFinish);
    NESTED_ENUM(WinState, Waiting, Finish);
    NESTED_ENUM(LoseState, PlayLose, WaitAnim, WaitTips, Finish);
    NESTED_ENUM(TimeOutState, Wait, Finish);

    /// Ticks in a fixed step, by `GameSpeedMode`.
    static constexpr std::array GameSpeed = {1, 2, 4};
    /// 99 seconds.
    static constexpr int LIMIT_TIME = 5940;
    static constexpr int BaseLayerMask = 268697601;
    static constexpr int NormalLayerMask = 268697857;

    /// One event on its way from a request to its execution.
    struct PacketData {
        int GetFrame() const { return frame; }
        void SetFrame(int value) { frame = value; }
        PacketType GetEventType() const { return type; }
        void SetEventType(PacketType value) { type = value; }
        int GetOwnerId() const { return ownerId; }
        void SetOwner(int value) { ownerId = uint8_t(value); }
        void SetInvokeSkill(const AreaFight::Legion& legion) {
            type = PacketType::InvokeSkill;
            ownerId = uint8_t(legion.PlayerNo());
        }

        int frame = 0;
        PacketType type = PacketType::None;
        uint8_t ownerId = 0;
        int int2 = 0;
    };

    /// A side's formation, its places flipped for the far side.
    struct FormationParam {
        FormationParam() = default;
        FormationParam(std::shared_ptr<const Formation> formation, Formation::FlipType flipType, IVector2 point);
        const Formation::PlaceInfo& operator[](int index) const { return places.at(size_t(index)); }

        std::shared_ptr<const Formation> formation;
        Formation::Places places;
        Formation::FlipType flipType = Formation::FlipType::None;
    };

    static constexpr int FrameToSecond(int frame) { return frame / 60; }
    static constexpr int FrameToRoundUpSecond(int frame) { return (frame + 59) / 60; }

    /// Builds both sides on the map and seeds the fight; the fixed steps then take it from the opening on.
    explicit AreaFightManager(AreaFightSetup setup, AreaFightScreen* screen = nullptr);
    ~AreaFightManager() override;

    /// One engine fixed step.
    void FixedUpdate();

    // Queries.

    State GetState() const { return _stateMachine.CurrentState(); }
    bool IsPlayGame() const { return GetState() == State::GameMain; }
    bool AllowSkilldrag() const { return IsPlayGame(); }
    bool IsGameSpeedChange() const { return IsPlayGame(); }
    int CurrentGameSpeed() const { return IsGameSpeedChange() ? GameSpeed[size_t(gameSpeed)] : 1; }
    GameSpeedMode CurrentGameSpeedMode() const { return gameSpeed; }
    bool IsGamePause() const { return false; }
    bool IsEnableDescription() const { return true; }
    bool IsSatisfiedGameClear() const;
    bool IsSatisfiedGameOver() const;
    bool IsSatisfiedTimeOverClear() const;
    /// Whether the fight has been left.
    bool IsEnded() const { return _ended; }
    WinLose battleWinLose() const { return _winLose; }
    bool isGiveUp() const { return _isGiveUp; }
    int gameRestFrame() const { return _gameRestFrame; }
    /// Ticks run in GameMain.
    int tick() const { return _tick; }
    const AreaFight::CharaManager& charaManagerRef() const { return *_charaManager; }
    AreaFight::Legion* GetLeader(int playerNo) const { return _charaManager->GetAllyLeader(playerNo); }
    const std::vector<AreaFight::BulletEffect>& bullets() const { return _bullets; }
    AreaFight::MapManager& mapManager() { return _mapManager; }
    const std::vector<int>& possessFormations() const { return _possessFormations; }
    int possessFormationIndex() const { return _possessFormationIndex; }
    const FormationParam* GetFormation(int playerNo) const;
    int enemyFormationId() const { return _enemyFormationId; }
    AreaFight::Legion* selectedLegion(int playerNo) const { return selectedLegions.at(size_t(playerNo)); }
    /// Whether the legion is the one selected on its side.
    bool IsSelectedLegion(const AreaFight::Legion& legion) const;
    AreaFight::Legion* lastAttacker() const { return _lastAttacker; }
    /// A digest of everything that the rules will read from now on.
    uint64_t StateHash() const;

    // Commands.

    void ChangeGameSpeed(GameSpeedMode mode) { gameSpeed = mode; }
    void ResetGameSpeed() { gameSpeed = GameSpeedMode::Speedx1; }
    /// The briefing's start button.
    void OnPressPopEnd() { _isPopEnd = true; }
    /// The formation dialog's choice; the same index changes nothing but sounds the cancel.
    bool ChooseFormation(int index);
    /// The skill button: the player's leader's skill, through the same events as the opponent's.
    bool RequestPlayerSkill();
    void StartGameSession();

    // IAFManagedUI.

    void GiveUp() override;
    void OnSwapIndex(int sw1, int sw2) override;
    void OnChangeFormation() override {}
    bool IsOpenableMenu() const override { return GetState() == State::GroupSwitch || IsPlayGame(); }
    bool IsBriefing() const override { return GetState() == State::GroupSwitch; }
    int GetCurrentState() const override { return int(GetState()); }
    AreaFight::ActorMask GetAlliesForMenu() const override { return _charaManager->GetAllies(0); }
    int OnChangeGameSpeed() override;
    void OnOpenMenu(bool) override {}
    void OnOpenEnemyFormation() override {}

    // IAFManagedChara.

    AreaFight::MapManager& GetMapManager() override { return _mapManager; }
    AreaFight::CharaManager& GetCharaManager() override { return *_charaManager; }
    IVector2 GetFormationPosition(int playerNo, int slot) const override;
    const BattleParam& GetBattleParam() const override { return *_setup.battleParam; }
    IAFUnitIcon* GetUnitIcon(int playerNo, int originIndex) override;
    bool RequestEventSkill(AreaFight::Legion& leader) override;
    void CallDescription(int mode) override;
    void SetSelectedLegion(AreaFight::Legion& legion) override;
    std::shared_ptr<AreaFight::AttackCommand> OnAttack(AreaFight::Legion& attacker,
                                                       AreaFight::Legion& defender) override;
    void OnSkill(AreaFight::Legion& attacker, AreaFight::Legion* target) override;
    const AreaFight::AIParam& GetAIParam() const override { return _setup.aiParam; }
    std::shared_ptr<const ConditionInfo> GetConditionInfo(int id) const override;
    const MasterDataHolder& GetMasterData() const override;
    int CalculateParam(AreaFightParamInfo::ParamType type, int value) const override;
    void CreateUIStatusEffect(AreaFight::Legion& legion, ConditionKind kind) override;
    void PlayLegionVoice(const AreaFight::Legion& legion, std::string_view cue) override;
    void PlayConditionSound(ConditionKind kind) override;

    // IAFAttackCommand.

    void CalculateDamage(AreaFight::AttackCommand& hit) override;

    // ISkillOwner.

    AreaFight::CharaManager& charaManager() override { return *_charaManager; }
    AreaFight::AttackCommandManager& attackCommandManager() override { return *_attackCommandManager; }
    void OnRecover(AreaFight::Legion& legion, int value) override;
    void CreateSkillConditionEffect(AreaFight::Legion& legion, ConditionKind kind) override;
    void PlaySeRecovery() override;

    /// The player's leader says its line for the start.
    void PlayVoiceGameStart();
    /// The legion that brought the opponent's last legion down says its line for the win.
    void PlayVoiceWin();

    /// After each tick of the fight, with its number: a replay's digests and its player's skill come here.
    Callback<void(int tick)> onTickEnd;

    /// The guide pop-ups still to show in this fight, each at most once. A screen that can show them fills the list,
    /// shows each as it is called and calls `OnDescriptionClosed`; with none, a call ends at once.
    struct IngameTutorialManager {
        std::vector<int> descriptions;
        Callback<void(int mode)> show;
    };
    IngameTutorialManager descriptionManager;
    void OnDescriptionClosed();

private:
    void SpeakAtHit(const AreaFight::AttackCommand& hit) const;
    void InitializeStates();
    void CreateCharacterSide(int playerNo);
    void InitializeUI();
    void InitFormation();
    void SetFormation(int playerNo, int formationId, bool isChange);
    void ApplyFormationAbilities();
    bool RequestEvent(PacketData packet);
    bool CheckRequestEvent(int ownerId) const;
    void SendEvent();
    void PollingEventPool();
    bool ExecuteEvent(const PacketData& packet);
    void DoneEvent(const PacketData& packet);
    void InvokeSkill(AreaFight::Legion* leader);
    void UpdateBullets();
    void OnUpdateHp(bool isMyPlayer);
    void OnUpdateDead(bool isMyPlayer);
    void GameEndProcess(SceneNames::Scene transitScene);
    State CheckDeath() const;
    /// The current state's step, which the state machine keeps as its index.
    template <class Step>
    Step SubStep() const {
        return Step(_stateMachine.CurrentIndex());
    }
    template <class Step>
    void SetSubStep(Step step, bool resetFrame = false) {
        _stateMachine.SetIndex(int(step), resetFrame);
    }

    State OnEnterAppearMap();
    State OnUpdateAppearMap();
    State OnEnterGroupSwitch();
    State OnUpdateGroupSwitch();
    void OnExitGroupSwitch();
    State OnEnterGameStart();
    State OnUpdateGameStart();
    void OnExitGameStart();
    State OnUpdatePlayerSkill();
    State OnUpdateGameMain();
    State OnUpdateAllClear();
    State OnEnterWin();
    State OnUpdateWin();
    State OnEnterGameOver();
    State OnUpdateGameOver();
    State OnEnterTimeOut();
    State OnUpdateTimeOut();

    AreaFightSetup _setup;
    AreaFightScreen _noScreen;
    AreaFightScreen* _screen;
    AreaFight::MapManager _mapManager;
    std::unique_ptr<AreaFight::CharaManager> _charaManager;
    std::unique_ptr<AreaFight::AttackCommandManager> _attackCommandManager;
    std::unique_ptr<AreaFight::SkillManager> _skillManager;
    std::array<AreaFight::Legion*, 2> selectedLegions{};
    AreaFight::Legion* _lastAttacker = nullptr;
    bool _isGiveUp = false;
    GameSpeedMode gameSpeed = GameSpeedMode::Speedx1;
    StateMachine<State> _stateMachine;
    bool isInitialized = false;
    bool _isPopEnd = false;
    bool _ended = false;
    WinLose _winLose = WinLose::Lose;
    int _gameRestFrame = LIMIT_TIME;
    int _tick = 0;
    int _descriptionState = -1;
    std::vector<PacketData> requestPoolList;
    std::vector<PacketData> sentPoolList;
    std::vector<PacketData> eventPoolList;
    std::map<int, FormationParam> formations;
    std::vector<int> _possessFormations;
    int _possessFormationIndex = 0;
    int _enemyFormationId = 0;
    std::vector<AreaFight::BulletEffect> _bullets;
    AreaFight::Legion* _pendingSkill = nullptr;
};

} // namespace drevan
