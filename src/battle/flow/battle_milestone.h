#pragma once

#include "battle/actors/chara_pos_type_info.h"
#include "battle/drops/session_setting.h"
#include "battle/flow/battle_actor_milestone.h"
#include "battle/flow/game_speed_mode.h"
#include "battle/flow/resume_record.h"
#include "battle/rules/statistics_data.h"
#include "engine/core/registered_record.h"
#include "units/enums/player_side.h"

namespace drevan {

/// The places of the snapshot that keep the state of PvP and of the raid, whose records those modes register.
REGISTERED_RECORD_SLOT(PvPSnapshotRecord)
REGISTERED_RECORD_SLOT(RaidSnapshotRecord)

/// How far the stored battle had come, and how it was being played.
struct GameMilestone {
    /// The start of a battle, with the options that the last one left.
    void Initialize();

    int sessionIndex = 0;
    int turn = 0;
    std::vector<int> sessionStartedTurn;
    PlayerSide side = PlayerSide::First;
    /// Stored as "auto".
    bool isAuto = false;
    bool autoUseSkill = false;
    GameSpeedMode gameSpeed = GameSpeedMode::Speedx1;
    int stintTurn = 0;
    int64_t totalDamage = 0;
    int64_t raidTotalDamage = 0;
    RECORD(GameMilestone);
};

/// What the battle snapshot keeps of one side.
struct BattlePlayerMilestone {
    int shiftGauge = 0;
    RECORD(BattlePlayerMilestone);
};

/// The snapshot from which a battle starts or resumes. Whoever starts a battle stores a first one, without units; the
/// battle replaces it at each wave and turn; whoever reports the outcome deletes it.
struct BattleMilestone : StoredResumeRecord<BattleMilestone> {
    static constexpr std::string_view SAVE_KEY = "BattleMilestone";

    BattleMilestone() { gameMilestone.Initialize(); }

    /// None also when a wave, place, side, speed or drop in it does not exist.
    static std::optional<BattleMilestone> Load(int slot);
    /// For the present slot and invasion.
    void SaveNow();

    void SetQuestData(std::shared_ptr<BattleInfo> info, std::string questToken, std::string questHash);
    /// PvP's state, the one that PvP registers for the snapshot.
    void SetPvPData(std::shared_ptr<BattleInfo> info, RegisteredRecord<PvPSnapshotRecord> pvp);
    /// The raid's state, the one that the raid registers for the snapshot.
    void SetRaidData(std::shared_ptr<BattleInfo> info, RegisteredRecord<RaidSnapshotRecord> raid, std::string raidToken,
                     std::string raidHash);

    bool IsValid() const { return CheckVersion() && CheckTokenHash() && CheckCount(); }
    bool CheckTokenHash() const;

    RegisteredRecord<PvPSnapshotRecord> pvpBattleInfo;
    bool isPvP = false;
    RegisteredRecord<RaidSnapshotRecord> raidBattleInfo;
    bool isRaid = false;
    GameMilestone gameMilestone;
    std::vector<CharaPosTypeInfo> deadEnemyPosTypes;
    std::vector<BattleActorMilestone> players;
    std::vector<BattleActorMilestone> enemies;
    BattlePlayerMilestone playerData;
    BattlePlayerMilestone enemyData;
    StatisticsData statisticsData;
    std::vector<DropMilestone> questDropMilestone;
    RECORD(BattleMilestone, ResumeRecord);

private:
    bool IsInRange() const;
};

} // namespace drevan
