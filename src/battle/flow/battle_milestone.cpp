/*
 * Fills, stores and checks the snapshot from which a battle resumes. A battle's start passes
 * through one of the three setters, and the PvP and raid ones build on SetQuestData before marking
 * their mode. SaveNow writes the record under the present slot and invasion. On the way back, Load
 * drops a record whose numbers point outside its own battle data, while CheckTokenHash separately
 * decides whether the battle may still be resumed.
 */
#include "battle/flow/battle_milestone.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/pvp_battle_link.h"
#include "data/save/save_data.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_invasion.h"

namespace drevan {
namespace {

// Nothing refers to this object; constructing it is what hands Delete to the save data.
const SaveData::SlotRecord kept(&BattleMilestone::Delete);

} // namespace

SCHEMA(BodyPartMilestone, FIELDS(hp, bp));
SCHEMA(BattleActorMilestone, FIELDS(basePosType, posType, hp, sp, bp, skillUseCount, beforeSkillIds, skillActiveEffects,
                                    abilityActiveEffects, ai, abilityConditionEffects, awakingParams,
                                    attachmentBreakIndex, weakPoints, awakeWeakPints, bodyParts, charaBattleRecord));
// The stored name "auto" is a C++ keyword and cannot name a member, hence the separate mapping.
SCHEMA(GameMilestone, FIELDS(sessionIndex, turn, sessionStartedTurn, side), FIELD_AS(isAuto, "auto"),
       FIELDS(autoUseSkill, gameSpeed, stintTurn, totalDamage, raidTotalDamage));
SCHEMA(BattlePlayerMilestone, FIELDS(shiftGauge));
SCHEMA(BattleMilestone, FIELDS(pvpBattleInfo, isPvP, raidBattleInfo, isRaid, gameMilestone, deadEnemyPosTypes, players,
                               enemies, playerData, enemyData, statisticsData, questDropMilestone));

bool BattleActorMilestone::CheckBeforeSkillIDs() const {
    // Entries of zero or less do not count: {0, 0} gives false, {0, 12} true, and an empty list
    // false.
    return std::ranges::any_of(beforeSkillIds, [](int id) { return id > 0; });
}

void GameMilestone::Initialize() {
    *this = {};
    // Without the hub the defaults stand: no auto play and normal speed. The constructor of
    // BattleMilestone runs this too, so a snapshot can be created that early.
    if (HubExists()) {
        const SaveData& save = SaveData::Get();
        isAuto = save.GetLastBattleAuto();
        autoUseSkill = save.GetUseSkillAuto();
        gameSpeed = GameSpeedMode(save.GetBattleSpeed());
    }
}

std::optional<BattleMilestone> BattleMilestone::Load(int slot) {
    auto record = StoredResumeRecord::Load(slot);
    return record && record->IsInRange() ? record : std::nullopt;
}

void BattleMilestone::SaveNow() {
    Save(SlotData::LoadSlotInfo(), InvasionHub().InvasionId());
}

void BattleMilestone::SetQuestData(std::shared_ptr<BattleInfo> info, std::string questToken, std::string questHash) {
    // Both flags are cleared here, so the PvP and raid setters must set theirs after this call.
    isPvP = isRaid = false;
    battleInfo = std::move(info);
    token = std::move(questToken);
    hash = std::move(questHash);
}

void BattleMilestone::SetPvPData(std::shared_ptr<BattleInfo> info, RegisteredRecord<PvPSnapshotRecord> pvp) {
    SetQuestData(std::move(info), {}, {});
    isPvP = true;
    pvpBattleInfo = std::move(pvp);
    // The parameter has been moved from by now, so the member is used; it must not be null.
    battleInfo->ToPVPBattle();
}

void BattleMilestone::SetRaidData(std::shared_ptr<BattleInfo> info, RegisteredRecord<RaidSnapshotRecord> raid,
                                  std::string raidToken, std::string raidHash) {
    SetQuestData(std::move(info), std::move(raidToken), std::move(raidHash));
    isRaid = true;
    raidBattleInfo = std::move(raid);
    battleInfo->ToRaidBattle();
}

bool BattleMilestone::CheckTokenHash() const {
    // SetPvPData leaves token and hash empty, so PvP is judged by its link instead, and without a
    // link it cannot resume.
    if (isPvP) {
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        return pvp && pvp->CanResume(pvpBattleInfo);
    }
    return !token.empty() && !hash.empty();
}

bool BattleMilestone::IsInRange() const {
    if (!battleInfo || (isPvP && !pvpBattleInfo) || (isRaid && !raidBattleInfo)) {
        return false;
    }
    const std::vector<SessionSetting>& sessions = battleInfo->sessionSettingList;
    // The casts make negative numbers huge: with three waves, 0 to 2 pass while -1 and 3 fail.
    const auto isDrop = [&](const DropMilestone& drop) {
        return size_t(drop.sessionIndex) < sessions.size() &&
               size_t(drop.dropIndex) < sessions[size_t(drop.sessionIndex)].dropList.size();
    };
    const auto isPlaced = [](const BattleActorMilestone& unit) { return IsActivePos(unit.posType); };
    const GameMilestone& game = gameMilestone;
    // Wave 0 passes even with an empty session list; PvP allows no other wave.
    return (game.sessionIndex == 0 || (!isPvP && size_t(game.sessionIndex) < sessions.size())) && game.turn >= 0 &&
           size_t(game.side) < size_t(PlayerSide::Max) && size_t(game.gameSpeed) < size_t(GameSpeedMode::Max) &&
           std::ranges::all_of(questDropMilestone, isDrop) && std::ranges::all_of(players, isPlaced) &&
           std::ranges::all_of(enemies, isPlaced);
}

} // namespace drevan
