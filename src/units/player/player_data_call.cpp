/*
 * Names the fields through which the player data answer is read, and refuses an answer that lacks
 * its player.
 */
#include "units/player/player_data_call.h"

#include "engine/core/json.h"
#include "shell/player/campaign_data.h"
#include "shell/player/game_params.h"

namespace drevan {

SCHEMA(PlayerDataResponse,
       FIELDS(player, units, items, decks, areaFightDecks, pictureBooks, itemEffects, achievement, gachaDrawToken,
              gachas, quests, campaigns, eventMessage, homeBanners, gameParams, exchangeInfo, invasionId, labo,
              loginBonusData, isAnnouncement, movieFlg, invasionInfo));
SCHEMA(Response_home_login);

// A player is required only when `res` is "0"; with another `res`, a missing player passes.
void PlayerDataResponse::CheckWhole() const {
    // An error's answer carries no player data.
    if (!player && res == "0") {
        throw JsonError("the player data has no player");
    }
}

} // namespace drevan
