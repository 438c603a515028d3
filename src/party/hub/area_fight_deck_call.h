#pragma once

#include "api/gateway.h"
#include "units/party/area_fight_deck_records.h"

namespace drevan {

/// Saves all of the player data's area-fight decks.
struct Request_areaFightParty_saveParty : QvApiRequestBase {
    /// `deckNo`, from 1, becomes the current deck.
    explicit Request_areaFightParty_saveParty(int deckNo);

    int currentDeckNo;
    std::string decksJson;
    std::string deckSupportsJson;
    RECORD(Request_areaFightParty_saveParty, QvApiRequestBase);
};

struct Responce_areaFightParty_saveParty : QvApiResponseBase {
    int currentAreaFightDeckNo = 0;
    std::vector<ServerAreaFightPartyData> areaFightDecks;
    RECORD(Responce_areaFightParty_saveParty, QvApiResponseBase);
};

namespace QvApi {
/// After a failure the player data still holds the edited decks, so the caller must save again before any fight.
inline constexpr Endpoint<Request_areaFightParty_saveParty, Responce_areaFightParty_saveParty>
    Call_player_saveAreaFightDeck{"player/savedeck/areafight"};
} // namespace QvApi

} // namespace drevan
