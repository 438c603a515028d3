#pragma once

#include "units/master/player_unit_info.h"

namespace drevan {

/// Another player, and the deck that defends them.
struct OpponentData {
    /// Puts the deck in the order of its places, and empties those without a unit.
    void FixDeckList();
    /// The deck without its empty places.
    std::vector<DeckUnitDetail> GetUnits() const;

    int64_t userId = 0;
    std::string name;
    int rank = 0;
    int areaNumber = 0;
    int pvpRate = 0;
    int pvpRanking = 0;
    int pvpMedal = 0;
    int strength = 0;
    std::vector<std::optional<DeckUnitDetail>> deckUnits;
    RECORD(OpponentData);
};

} // namespace drevan
