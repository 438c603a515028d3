#pragma once

#include <memory>
#include <vector>

namespace drevan {

class AreaFightPartyData;
class CharaParam;
class PartyData;
struct SelectPartyUnit;

/// Fills a deck from the places that the units' owned records note for it.
namespace PartyPlaces {

using Units = std::vector<std::shared_ptr<CharaParam>>;

/// Puts each unit of `baseList` in the place that it notes for deck `partyIndex`, from 0.
void AddPartyUnit(PartyData& party, int partyIndex, const Units& baseList);
/// The same for an area-fight deck: a leader in its legion, and a supporter in its slot beside the leader that the
/// deck already gives it, or else beside the place of `selectUnit`.
void AddAreaFightPartyUnit(AreaFightPartyData& party, int partyIndex, const Units& baseList,
                           const SelectPartyUnit& selectUnit);

} // namespace PartyPlaces

} // namespace drevan
