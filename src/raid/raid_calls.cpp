/*
 * Names the fields that the raid requests and responses exchange, and builds the two requests that
 * need more than copied arguments. The sneak response is also unpacked here into the current
 * battle, the shared object from which the sneak request takes its quest and the fight is later
 * reported.
 */
#include "raid/raid_calls.h"

#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "shell/shared_objects_battle_start.h"

namespace drevan {

SCHEMA(Request_raid_getraiddata, FIELDS(raidId));
SCHEMA(Response_raid_getraiddata, FIELDS(raid));
SCHEMA(Request_raid_token_create, FIELDS(tokenType, raidBattleHash));
SCHEMA(Response_raid_token_create, FIELDS(raidBattleToken));
SCHEMA(Request_raidquest_Sneak, FIELDS(raidId, adventRaidId, questId, raidLevel, areaNumber, raidBattleToken));
SCHEMA(Responce_raidquest_sneak,
       FIELDS(stamina, staminaSpendUtcTime, questKind, questId, raidLevel, raidBoost, damageRate, raidHp, raidMaxHp));
SCHEMA(Request_raid_battlemilestone, FIELDS(raidId, raidBattleHash));
SCHEMA(Request_raid_battleresult,
       FIELDS(raidId, isWin, raidBattleHash, raidBattleToken, addDamage, turn, dropResult, updateAchieveList, record));
SCHEMA(RaidDamageBonusData, FIELDS(bonusPercent, rank));
SCHEMA(RaidDropServerItemData, FIELDS(afterAmount));
SCHEMA(Response_raid_battleresult,
       FIELDS(gainUserExprience, gainUnitExprience, addDamage, appraisalBonus, beforeRaidStatus, unitBonusResult,
              player, units, items, raid, dropItems, campaignActiveList, damageBonusInfo));

// The quest comes from the current battle and not from an argument, so it must be set there before
// this request is built.
Request_raidquest_Sneak::Request_raidquest_Sneak(int raid, int adventRaid, int area, int level, std::string token)
    : raidId(raid),
      adventRaidId(adventRaid),
      questId(CurrentBattle().questId),
      raidLevel(level),
      areaNumber(area),
      raidBattleToken(std::move(token)) {}

// The digest covers level, win and hash joined as text: level 12, win 1 and hash "ab" give the
// SHA-256 of "121ab". Members initialise in declaration order, and isWin stands before
// raidBattleHash, so hash is read before it is moved away. Keep that order in the struct.
Request_raid_battleresult::Request_raid_battleresult(int raid, std::string token, std::string hash, int level, int win)
    : raidId(raid),
      isWin(QvApi::GetSHA256String(std::to_string(level) + std::to_string(win) + hash)),
      raidBattleHash(std::move(hash)),
      raidBattleToken(std::move(token)) {}

void BattleStartHubPart::SetRaidQuestRes(const Responce_raidquest_sneak& res) {
    // Runs first, so that the raid's values assigned below are the ones that stand.
    SetNormalQuestRes(res);
    BattleInfo& battle = CurrentBattle();
    battle.raidLevel = res.raidLevel;
    battle.raidBoost = res.raidBoost;
    battle.questId = res.questId;
    battle.questKind = QuestKind(res.questKind);
    battle.raidBossParam = std::make_shared<RaidBossParam>(res.damageRate, res.raidHp, res.raidMaxHp);
}

} // namespace drevan
