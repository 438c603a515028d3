/*
 * Lists the fields of the records that end an event battle, and copies part of the player's new
 * standing to the shared profile.
 */
#include "invasion/server/event_battle_records.h"

#include "shell/shared_objects_user_info.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(PlayerPvp, FIELDS(rank, coin, experience, stamina, staminaSpendUtcTime, jewel, pvpRanking, pvpMedal, pvpStatus));
SCHEMA(GainRatePointDetail, FIELDS(total, battle, chainWin, itemEffectPercent, specialEffectPercent));

// Stamina, jewels and the pvp fields are not copied. The update call comes last, once the profile
// holds the new values.
void PlayerPvp::ApplyToUser() const {
    UserData& user = Player().userData;
    user.rank = rank;
    user.experience = experience;
    user.coin = coin;
    UserInfoHub().UpdateUserInfo();
}

} // namespace drevan
