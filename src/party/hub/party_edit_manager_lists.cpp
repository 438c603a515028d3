/*
 * Keeps two optional unit lists for party editing: a base list cloned from the player's units and
 * marked with their party places, and an edit list cloned from the base. Edits stay off the base
 * until an update moves the edit list into it and clones a new edit list. Resetting both lists
 * makes the next initialisation clone the player's units again.
 */
#include "party/hub/party_edit_manager.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/party/party_places.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

// Clones unit by unit, because copying the vector alone would leave both lists pointing at the
// same units. Every entry must be non-null.
PartyEditManager::Units ClonesOf(const PartyEditManager::Units& units) {
    PartyEditManager::Units copies;
    copies.reserve(units.size());
    for (const auto& unit : units) {
        copies.push_back(unit->Clone());
    }
    return copies;
}

} // namespace

void PartyEditManager::InitBattleBaseUnitList(UnitList& baseList, Decks& parties) {
    if (!baseList) {
        baseList = Player().GetCharaParamListClone();
    }
    // Runs even when the list already existed, so each call enters the places of all the given
    // parties, numbered from 0.
    for (int i = 0; i < std::ssize(parties); ++i) {
        PartyPlaces::AddPartyUnit(*parties[size_t(i)], i, *baseList);
    }
}

void PartyEditManager::InitAreaFightBaseUnitList(UnitList& baseList, AreaFightDecks& parties,
                                                 const SelectPartyUnit& selectUnit) {
    if (!baseList) {
        baseList = Player().GetCharaParamListClone();
    }
    for (int i = 0; i < std::ssize(parties); ++i) {
        PartyPlaces::AddAreaFightPartyUnit(*parties[size_t(i)], i, *baseList, selectUnit);
    }
}

void PartyEditManager::InitEditList(UnitList& editList, const UnitList& baseList) {
    // An absent base still gives a present but empty edit list, which InitEditUnitList then leaves
    // alone.
    editList = ClonesOf(baseList.value_or(Units{}));
}

void PartyEditManager::InitEditUnitList(UnitList& editList, const UnitList& baseList) {
    if (!editList) {
        InitEditList(editList, baseList);
    }
}

void PartyEditManager::EditListInBaseListClone(UnitList& editList, const UnitList& baseList) {
    if (editList) {
        InitEditList(editList, baseList);
    }
}

void PartyEditManager::ResetPartyUnitList(UnitList& editList, UnitList& baseList) {
    editList.reset();
    baseList.reset();
}

void PartyEditManager::UpdateBattleBaseUnitList(const std::shared_ptr<PartyDataBase>& party,
                                                std::shared_ptr<PartyData>& baseParty, UnitList& editList,
                                                UnitList& baseList) {
    if (!editList) {
        return;
    }
    // The edited units themselves become the base, so the edit list has to be cloned again before
    // anyone edits further.
    baseList = std::move(editList);
    InitEditList(editList, baseList);
    // A null party or one of another kind casts to null and leaves baseParty as it was.
    if (auto edited = std::dynamic_pointer_cast<PartyData>(party)) {
        baseParty = std::move(edited);
    }
}

void PartyEditManager::UpdateAreaFightBaseUnitList(const std::shared_ptr<PartyDataBase>& party,
                                                   std::shared_ptr<AreaFightPartyData>& baseParty, UnitList& editList,
                                                   UnitList& baseList) {
    if (!editList) {
        return;
    }
    baseList = std::move(editList);
    InitEditList(editList, baseList);
    if (auto edited = std::dynamic_pointer_cast<AreaFightPartyData>(party)) {
        baseParty = std::move(edited);
    }
}

} // namespace drevan
