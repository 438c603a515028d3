/*
 * Turns the player data's area-fight decks into the two JSON texts of the save request. For each
 * deck the constructor builds one record of leaders and one of supporters, both tagged with the
 * deck's partyNo, and converts the two lists after the loop is done. Units are sent as serials,
 * with 0 for a slot that holds none, so list positions keep their meaning.
 */
#include "party/hub/area_fight_deck_call.h"

#include "engine/core/json.h"
#include "units/party/area_fight_party_data.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using Serials = std::vector<int64_t>;

struct RequestServerAreaFightPartyData {
    int deckNo = 0;
    /// The leaders, in the server's order.
    Serials position;
    RECORD(RequestServerAreaFightPartyData);
};

struct RequestAreaFightPartySupporterUnitsData {
    Serials positionLeader, positionLeft, positionRight, positionSubLeader, positionSubLeft, positionSubRight;
    RECORD(RequestAreaFightPartySupporterUnitsData);
};

struct RequestAreaFightPartySupporterUnitData {
    int deckNo = 0;
    RequestAreaFightPartySupporterUnitsData unitsNo;
    RECORD(RequestAreaFightPartySupporterUnitData);
};

SCHEMA(RequestServerAreaFightPartyData, FIELDS(deckNo, position));
SCHEMA(RequestAreaFightPartySupporterUnitsData,
       FIELDS(positionLeader, positionLeft, positionRight, positionSubLeader, positionSubLeft, positionSubRight));
SCHEMA(RequestAreaFightPartySupporterUnitData, FIELDS(deckNo, unitsNo));

int64_t SerialOf(const std::shared_ptr<CharaParamBase>& unit) {
    return unit ? unit->id : 0;
}

RequestServerAreaFightPartyData LeadersOf(const AreaFightPartyData& deck) {
    Serials leaders;
    // The list gets an entry for each position in kServerPartyPositions, even an empty one;
    // skipping the empty ones would shift later leaders to another position.
    for (const PartyPosType position : kServerPartyPositions) {
        leaders.push_back(SerialOf(deck.GetUnit(position).leader));
    }
    return {deck.partyNo, leaders};
}

RequestAreaFightPartySupporterUnitData SupportersOf(const AreaFightPartyData& deck) {
    using enum PartyPosType;
    const auto of = [&](PartyPosType position) {
        const AreaFightSupporters& supporters = deck.GetUnit(position).supporter;
        // Both supporter slots are sent, so unit 51 and an empty slot give [51, 0].
        return Serials{SerialOf(supporters[0]), SerialOf(supporters[1])};
    };
    // The braces fill the six lists in declaration order; they share one type, so a swapped pair
    // would still compile.
    return {deck.partyNo, {of(Leader), of(Left), of(Right), of(SubLeader), of(SubLeft), of(SubRight)}};
}

} // namespace

SCHEMA(Request_areaFightParty_saveParty, FIELDS(currentDeckNo, decksJson, deckSupportsJson));
SCHEMA(Responce_areaFightParty_saveParty, FIELDS(currentAreaFightDeckNo, areaFightDecks));

Request_areaFightParty_saveParty::Request_areaFightParty_saveParty(int deckNo) : currentDeckNo(deckNo) {
    std::vector<RequestServerAreaFightPartyData> leaders;
    std::vector<RequestAreaFightPartySupporterUnitData> supporters;
    for (const auto& deck : Player().AreaFightPartyDatas) {
        leaders.push_back(LeadersOf(*deck));
        supporters.push_back(SupportersOf(*deck));
    }
    decksJson = ToJson(leaders);
    deckSupportsJson = ToJson(supporters);
}

} // namespace drevan
