/*
 * Turns a battle deck into the record that is sent: its number and six unit serials.
 */
#include "units/party/server_party_data.h"

#include "units/params/chara_param.h"
#include "units/party/party_data.h"

namespace drevan {

SCHEMA(ServerPartyUnitsData, FIELDS(position1, position2, position3, position4, position5, position6));
SCHEMA(ServerPartyData, FIELDS(deckNo, unitsNo));

void ServerPartyData::CastPartyData(const PartyData& party) {
    // The server's positions run from 1 to 6; `FromServerPosition` maps each to the deck's place
    // before the unit there is looked up.
    const auto serial = [&party](int positionId) {
        const auto unit = party.GetUnit(FromServerPosition(positionId));
        return unit ? unit->id : 0;
    };
    deckNo = party.partyNo;
    unitsNo = {serial(1), serial(2), serial(3), serial(4), serial(5), serial(6)};
}

} // namespace drevan
