/*
 * Orders an opponent's deck and lists its filled places; a place counts as empty when it is null
 * or its unit id is below 1.
 */
#include "pvp/opponent_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(OpponentData, FIELDS(userId, name, rank, areaNumber, pvpRate, pvpRanking, pvpMedal, strength, deckUnits));

void OpponentData::FixDeckList() {
    // Null places sort last. The sort precedes the emptying below, which discards position ids.
    std::ranges::stable_sort(deckUnits, {}, [](const auto& unit) { return unit ? unit->positionId : INT32_MAX; });
    for (auto& unit : deckUnits) {
        if (unit && unit->unitId < 1) {
            unit.reset();
        }
    }
}

std::vector<DeckUnitDetail> OpponentData::GetUnits() const {
    std::vector<DeckUnitDetail> units;
    for (const auto& unit : deckUnits) {
        if (unit && unit->unitId >= 1) {
            units.push_back(*unit);
        }
    }
    return units;
}

} // namespace drevan
