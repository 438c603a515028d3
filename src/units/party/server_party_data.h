#pragma once

#include "engine/core/schema.h"

namespace drevan {

class PartyData;

/// The serials of a deck's units, in the order of `kServerPartyPositions`; 0 for an empty place.
struct ServerPartyUnitsData {
    int64_t position1 = 0;
    int64_t position2 = 0;
    int64_t position3 = 0;
    int64_t position4 = 0;
    int64_t position5 = 0;
    int64_t position6 = 0;

    std::array<int64_t, 6> serials() const {
        return {position1, position2, position3, position4, position5, position6};
    }
    RECORD(ServerPartyUnitsData);
};

/// A battle deck as it travels.
struct ServerPartyData {
    int deckNo = 0;
    ServerPartyUnitsData unitsNo;

    void CastPartyData(const PartyData& party);
    RECORD(ServerPartyData);
};

} // namespace drevan
