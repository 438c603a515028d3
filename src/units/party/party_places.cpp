/*
 * Both functions walk a list of units and add to a deck those whose own record names a place for
 * that deck's index; the others are passed over. The area-fight one must also find a leader for
 * each supporter, since a supporter's record gives only its slot.
 */
#include "units/party/party_places.h"

#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"

#include <map>

namespace drevan {
namespace {

/// The deck's entry of the places recorded in a unit; 0 when it has none.
int RecordedPlace(const std::vector<int>& places, int partyIndex) {
    // For places {0, 3}, index 1 gives 3, while index 2 or -1 gives 0, which callers treat as no
    // place.
    return partyIndex >= 0 && partyIndex < std::ssize(places) ? places[size_t(partyIndex)] : 0;
}

} // namespace

void PartyPlaces::AddPartyUnit(PartyData& party, int partyIndex, const Units& baseList) {
    for (const auto& unit : baseList) {
        const int place = RecordedPlace(unit->PosInParty(), partyIndex);
        if (place > 0) {
            party.AddUnit(unit, PartyPosType(place));
        }
    }
}

void PartyPlaces::AddAreaFightPartyUnit(AreaFightPartyData& party, int partyIndex, const Units& baseList,
                                        const SelectPartyUnit& selectUnit) {
    // Filled before the first unit is added, so it holds the leaders as the caller's deck had
    // them.
    std::map<int64_t, int> leaderOf;
    for (const auto& supporter : party.GetSupporterUnitList()) {
        if (supporter) {
            leaderOf[supporter->id] = party.GetLeaderIndex(*supporter);
        }
    }
    for (const auto& unit : baseList) {
        const int place = RecordedPlace(unit->AreaFightPosInParty(), partyIndex);
        if (place <= 0) {
            continue;
        }
        // An order unit goes in as a supporter, so its place is a support slot, not a legion.
        if (unit->masterInfo->IsOrder()) {
            const auto recorded = leaderOf.find(unit->id);
            const int leader = recorded != leaderOf.end() ? recorded->second : selectUnit._partyPosIndex;
            party.AddUnit(unit->unitInfo, PartyPosType(leader), SupportPosType(place));
        } else {
            party.AddUnit(unit->unitInfo, PartyPosType(place), SupportPosType::None);
        }
    }
}

} // namespace drevan
