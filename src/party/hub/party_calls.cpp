/*
 * Builds the story-deck save request by casting each of the player data's decks into a
 * ServerPartyData and turning the whole list into one JSON text.
 */
#include "party/hub/party_calls.h"

#include "engine/core/json.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(Request_party_saveParty, FIELDS(currentDeckNo, decksJson));
SCHEMA(Responce_party_saveParty, FIELDS(decks));

Request_party_saveParty::Request_party_saveParty(int deckNo) : currentDeckNo(deckNo) {
    std::vector<ServerPartyData> decks;
    for (const auto& deck : Player().PartyDatas) {
        ServerPartyData& sent = decks.emplace_back();
        sent.CastPartyData(*deck);
    }
    decksJson = ToJson(decks);
}

} // namespace drevan
