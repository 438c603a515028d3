#pragma once

#include "api/gateway.h"
#include "units/party/server_party_data.h"

namespace drevan {

/// Saves all of the player data's story decks.
struct Request_party_saveParty : QvApiRequestBase {
    /// `deckNo`, from 1, becomes the current deck; the decks are read from the player data.
    explicit Request_party_saveParty(int deckNo = 1);

    int currentDeckNo;
    /// One `ServerPartyData` a deck.
    std::string decksJson;
    RECORD(Request_party_saveParty, QvApiRequestBase);
};

struct Responce_party_saveParty : QvApiResponseBase {
    std::vector<ServerPartyData> decks;
    RECORD(Responce_party_saveParty, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_party_saveParty, Responce_party_saveParty> Call_player_savedeck{"player/savedeck"};
} // namespace QvApi

} // namespace drevan
