/*
 * Names the schema fields of area-fight standings and opponents, and turns a standing's place into
 * display text.
 */
#include "units/party/area_fight_opponents.h"

#include "data/text/localize.h"

namespace drevan {

SCHEMA(AreaFightUserData,
       FIELDS(winCount, loseCount, chainWinCount, totalBattleCount, rateRank, ratePoint, place, nextRateRankPoint));
SCHEMA(AreaFightOpponentBase, FIELDS(userId, name, player));
SCHEMA(AreaFightOpponentsDeckUnit, FIELDS(supportUnits));
SCHEMA(AreaFightOpponentMatch, FIELDS(rank, formationId, strength, deckUnits));
SCHEMA(AreaFightOpponentUser, FIELDS(unitId));
SCHEMA(ServerMatchItem, FIELDS(player, opponent));

// A place of 0 means no participation and gives the localized text; place 12 gives "12".
std::string AreaFightUserData::ToPlaceString() const {
    return IsParticipate() ? std::to_string(place) : Localize("HO_TEA_STR_CHA_INFO02");
}

} // namespace drevan
