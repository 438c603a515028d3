#include "pvp/server/pvp_records.h"

#include "shell/player/player_data.h"
#include "shell/shared_objects_user_info.h"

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
SCHEMA(PlayerPvp, FIELDS(rank, coin, experience, stamina, staminaSpendUtcTime, jewel, pvpRanking, pvpMedal, pvpStatus));
SCHEMA(GainRatePointDetail, FIELDS(total, battle, chainWin, itemEffectPercent, specialEffectPercent));

void PlayerPvp::ApplyToUser() const {
    UserData& user = Player().userData;
    user.rank = rank;
    user.experience = experience;
    user.coin = coin;
    UserInfoHub().UpdateUserInfo();
}

} // namespace drevan
