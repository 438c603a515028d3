/*
 * Lists the fields of the records that several PvP calls share. PvpPlayerData and
 * PvpPlayerCounters name only their additions, as the medals, the ranking and the rescue figures
 * are listed with their bases PvpStanding and PlayerRescueCountInfo.
 */
#include "pvp/server/pvp_records.h"

namespace drevan {

SCHEMA(PvpSeasonRequest, FIELDS(pvpId));
SCHEMA(NextReachedReward, FIELDS(medal, rewards));
SCHEMA(CounterReward, FIELDS(subject, body));
SCHEMA(PvpChainBattleStatus, FIELDS(winCount, assaultLevel));
SCHEMA(PvpTreasureData, FIELDS(no, treasureId, rewardMasterId, point));
SCHEMA(PlayerRescueCountInfo, FIELDS(rescueRequestNum, rescueRequestExpireUtcTime, friendTryRescueNum));
SCHEMA(PvpStanding, FIELDS(pvpStatus, pvpMedal, pvpRanking));
SCHEMA(PvpPlayerData, FIELDS(pvpRate, pvpPreviousRate, areaNumber, chainBattleStatus));
SCHEMA(PvpPlayerCounters, FIELDS(jewel, coin, friendPoint, pvpTicket, pvpTicketSpendUtcTime));
SCHEMA(PvpUpdateInfo, FIELDS(player, items, units, attachments, nextReachedReward));

} // namespace drevan
