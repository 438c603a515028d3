#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A supporter of a saved legion.
struct ServerAreaFightPartySupporterUnitsData {
    int unitNo = 0;
    /// 1 or 2.
    int positionId = 0;
    RECORD(ServerAreaFightPartySupporterUnitsData);
};

/// A saved legion.
struct ServerAreaFightPartyUnitsData {
    int unitNo = 0;
    /// As the server counts: see `AreaFightPartyData::ServerPosConvert`.
    int positionId = 0;
    std::vector<ServerAreaFightPartySupporterUnitsData> supportUnits;
    RECORD(ServerAreaFightPartyUnitsData);
};

/// A saved area-fight deck.
struct ServerAreaFightPartyData {
    int deckNo = 0;
    std::vector<ServerAreaFightPartyUnitsData> units;
    RECORD(ServerAreaFightPartyData);
};

} // namespace drevan
