/*
 * Lists the fields of the battle records for the wire and builds the request that reports a
 * result. Each SCHEMA names just what its own struct adds; pvpId of a PvpSeasonRequest, for
 * instance, is listed with that base. A field added to a struct has to be added to its SCHEMA too.
 */
#include "pvp/server/pvp_battle_calls.h"

#include "api/user_auth_info.h"

namespace drevan {

SCHEMA(Request_pvp_matching, FIELDS(assaultLevel, pvpBattleCategory));
SCHEMA(Response_pvp_matching, FIELDS(opponents));
SCHEMA(Request_pvp_token_create, FIELDS(tokenType, pvpBattleHash, pvpBattleCategory));
SCHEMA(Response_pvp_token_create, FIELDS(pvpBattleToken));
SCHEMA(Request_pvp_startbattle, FIELDS(pvpBattleCategory, opponentUserId, assaultLevel, pvpBattleToken, preBattleHash));
SCHEMA(PvPSetting, FIELDS(bgModelId, skyBoxId, bgmId));
SCHEMA(Response_pvp_startbattle::DropList, FIELDS(itemCategory));
SCHEMA(Response_pvp_startbattle::PvPBattleContent, FIELDS(dropList));
SCHEMA(Response_pvp_startbattle, FIELDS(pvpBattleHash, pvpSetting, pvpBattleContent, targetAchieveIdList));
SCHEMA(Request_pvp_startbattle_rescue,
       FIELDS(pvpId, opponentUserId, rescueUserId, jailedNum, rescueRequestNum, pvpBattleToken));
SCHEMA(Response_pvp_startbattle_rescue, FIELDS(pvpBattleHash, player, pvpSetting, targetAchieveIdList));
SCHEMA(Request_pvp_battleresult, FIELDS(isWin, pvpBattleToken, pvpBattleHash, updateAchieveList));
SCHEMA(Response_pvp_battleresult::EscapeBattleBonus, FIELDS(gainPvPMedal, resultPvPMedal, resultPvPRanking));
SCHEMA(Response_pvp_battleresult,
       FIELDS(gainUserExperience, gainUnitExperience, gainTreasurePoint, gainPvPMedal, resultPvPMedal, resultPvPRanking,
              strength, strengthBonusPercent, assaultLevelMedalBonusPercent, winCountMedalBonusPercent, units,
              escapeBattleBonus, unitBonusResult, dropTreasure, chainBattleStatus, nextReachedReward, player,
              pvpTreasures, campaignActiveList));
SCHEMA(Request_pvp_battlemilestone, FIELDS(pvpBattleHash, pvpId));

// isWin digests the opponent's id, the outcome and the hash, joined without separators: id "42",
// win 1 and hash "ab" give the SHA-256 of "421ab". Members are initialised in the order of their
// declaration, so isWin must stay declared before pvpBattleHash, whose initialiser moves the hash
// away. updateAchieveList starts empty.
Request_pvp_battleresult::Request_pvp_battleresult(int invasion, int season, std::string token, int win,
                                                   const std::string& opponentUserId, std::string hash)
    : isWin(QvApi::GetSHA256String(opponentUserId + std::to_string(win) + hash)),
      pvpBattleToken(std::move(token)),
      pvpBattleHash(std::move(hash)) {
    // Both are inherited, and an initialiser list cannot name members of a base.
    invasionId = invasion;
    pvpId = season;
}

} // namespace drevan
