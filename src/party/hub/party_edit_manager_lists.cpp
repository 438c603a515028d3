#include "party/hub/party_edit_manager.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

#include <map>

namespace drevan {

namespace {

PartyEditManager::Units ClonesOf(const PartyEditManager::Units& units) {
    PartyEditManager::Units copies;
    copies.reserve(units.size());
    for (const auto& unit : units) {
        copies.push_back(unit->Clone());
    }
    return copies;
}

/// The deck's entry of the places recorded in a unit; 0 when it has none.
int RecordedPlace(const std::vector<int>& places, int partyIndex) {
    return partyIndex >= 0 && partyIndex < std::ssize(places) ? places[size_t(partyIndex)] : 0;
}

} // namespace

void PartyEditManager::InitBattleBaseUnitList(UnitList& baseList, Decks& parties) {
    if (!baseList) {
        baseList = Player().GetCharaParamListClone();
    }
    for (int i = 0; i < std::ssize(parties); ++i) {
        AddPartyUnit(*parties[size_t(i)], i, *baseList);
    }
}

void PartyEditManager::AddPartyUnit(PartyData& party, int partyIndex, const Units& baseList) {
    for (const auto& unit : baseList) {
        const int place = RecordedPlace(unit->PosInParty(), partyIndex);
        if (place > 0) {
            party.AddUnit(unit, PartyPosType(place));
        }
    }
}

void PartyEditManager::InitAreaFightBaseUnitList(UnitList& baseList, AreaFightDecks& parties,
                                                 const SelectPartyUnit& selectUnit) {
    if (!baseList) {
        baseList = Player().GetCharaParamListClone();
    }
    for (int i = 0; i < std::ssize(parties); ++i) {
        AddAreaFightPartyUnit(*parties[size_t(i)], i, *baseList, selectUnit);
    }
}

void PartyEditManager::AddAreaFightPartyUnit(AreaFightPartyData& party, int partyIndex, const Units& baseList,
                                             const SelectPartyUnit& selectUnit) {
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
        if (unit->masterInfo->IsOrder()) {
            const auto recorded = leaderOf.find(unit->id);
            const int leader = recorded != leaderOf.end() ? recorded->second : selectUnit._partyPosIndex;
            party.AddUnit(unit->unitInfo, PartyPosType(leader), SupportPosType(place));
        } else {
            party.AddUnit(unit->unitInfo, PartyPosType(place), SupportPosType::None);
        }
    }
}

void PartyEditManager::InitEditList(UnitList& editList, const UnitList& baseList) {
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
    baseList = std::move(editList);
    InitEditList(editList, baseList);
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
