#pragma once

#include "battle/drops/session_setting.h"
#include "battle/flow/battle_results.h"
#include "battle/flow/game_speed_mode.h"
#include "battle/flow/invasion_battle_info.h"
#include "battle/flow/quest_data_type.h"
#include "battle/rules/quest_enums.h"
#include "battle/rules/quest_type.h"
#include "battle/rules/raid_battle_params.h"
#include "data/masked/entangled.h"
#include "engine/core/callback.h"
#include "units/enums/player_side.h"

namespace drevan {

class Party;
struct AbilityInfo;
struct InvResBattleInvasionEffect;
struct QuestParam;
struct Response_invasion_sneak;

/// What the hand-over records of all kinds of battle share. Snapshots store it by member name.
struct BattleInfoBase {
    /// Notes which invasion, ward and effects the coming battle is fought under.
    void SetInvasionEffects(int invasionId, int wardNumber, const Response_invasion_sneak& res);
    /// The abilities of those effects that can act in a battle.
    static std::vector<std::shared_ptr<const AbilityInfo>>
    ConvertBattleAbilityInfos(const std::vector<InvResBattleInvasionEffect>& effects);

    int partyIndex = 0;
    /// The battle is being resumed from a snapshot.
    bool isMilestone = false;
    std::vector<int> targetAchieveList;
    // Filled at the win.
    std::vector<DropResultData> dropResult;
    std::vector<TrophyResultData> trophyResult;
    std::vector<AchievementResultData> achievementResult;
    InvasionBattleInfo invasionBattleInfo;
    RECORD(BattleInfoBase);
};

/// Carries a battle into the battle scenes, and its outcome to the result screens. It is `Hub().battleInfo`.
struct BattleInfo : BattleInfoBase {
    using DropKind = drevan::DropKind;

    int64_t totalDamage() const { return _totalDamage.Value(); }
    void SetTotalDamage(int64_t damage) { _totalDamage.SetValue(damage); }
    int64_t raidTotalDamage() const { return _raidTotalDamage.Value(); }
    void SetRaidTotalDamage(int64_t damage) { _raidTotalDamage.SetValue(damage); }
    /// Does nothing outside a raid.
    void AddRaidTotalDamage(int64_t dmg);
    /// Zeroes both totals.
    void InitializeBattle();

    void ToStoryBattle() { questCategory = QuestType::Story; }
    void ToPVPBattle() { questCategory = QuestType::PvP; }
    void ToRaidBattle() { questCategory = QuestType::Raid; }
    void ToAreaFightBattle() { questCategory = QuestType::AreaFight; }
    bool IsStory() const { return questCategory == QuestType::Story; }
    bool IsPvP() const { return questCategory == QuestType::PvP; }
    bool IsRaid() const { return questCategory == QuestType::Raid; }
    PlayerType enemyType() const { return IsPvP() ? PlayerType::User : PlayerType::AI; }
    bool IsDifficulty(DifficaltyType difficult) const { return questDifficulty == int(difficult); }

    bool IsPlayCutinStory() const { return !IsDifficulty(DifficaltyType::Event); }
    /// The stories that the quest's boss plays before and after its fight; empty for none.
    void SetStory(std::string prologue, std::string epilogue);
    void ResetStory();
    bool IsBossPrologue() const { return isPlayStory && !bossPrologue.empty(); }
    bool IsBossEpilogue() const { return isPlayStory && !bossEpilogue.empty(); }
    void ClearBossPrologue() { bossPrologue.clear(); }
    void ClearBossEpilogue() { bossEpilogue.clear(); }

    /// A resumed battle keeps the turns that it has recorded.
    void InitializeSessionStarted(int sessionCount);
    void SetSessionStartTurn(int sessionIndex, int turn);
    /// 1 for a wave that is not there.
    int GetSessionStartTurn(int sessionIndex) const;

    /// Forgets which quest was chosen.
    void Reset();

    static std::shared_ptr<Party> CreatePlayerParty();
    std::shared_ptr<Party> CreateEnemyParty(const QuestParam* questParam) const;
    std::shared_ptr<Party> CreateTargetSessionEnemyParty(const QuestParam* questParam, int sessionIndex) const;
    /// Built by the quests' tables; null for PvP, and when they lack the quest.
    std::shared_ptr<QuestParam> GetQuestParam() const;

    int questGroupIndex = 1;
    int questGroupId = 1;
    int questId = 1;
    QuestType questCategory = QuestType::Story;
    QuestKind questKind = QuestKind::Normal;
    QuestStoryType questType = QuestStoryType::First;
    /// A `DifficaltyType`.
    int questDifficulty = 1;

    // Where and how the battle begins.
    int startSession = 0;
    int startTurn = 0;
    std::vector<int> sessionStartedTurn;
    PlayerSide startSide = PlayerSide::First;
    /// Stored as "auto".
    bool isAuto = false;
    bool autoUseSkill = false;
    GameSpeedMode gameSpeed = GameSpeedMode::Speedx1;

    // From the server's answer to the start.
    int raidLevel = 0;
    std::vector<SessionSetting> sessionSettingList;
    RaidBoostData raidBoost;
    std::shared_ptr<RaidBossParam> raidBossParam;

    bool isPlayStory = false;
    std::string bossPrologue;
    std::string bossEpilogue;
    std::shared_ptr<QuestData> questData;
    RECORD(BattleInfo, BattleInfoBase);

    /// The sky whose weather the field shows; -1 for none. The snapshot does not store it.
    int skyboxId = -1;

private:
    EntangledLong _totalDamage;
    EntangledLong _raidTotalDamage;
};

/// The hub's: `*Hub().battleInfo`.
BattleInfo& CurrentBattle();

} // namespace drevan
