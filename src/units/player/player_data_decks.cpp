/*
 * Builds the quest and area-fight decks from the server's records, which are kept so that the
 * decks can be built again later. Units are looked up by serial in the lists that `SetUnitList`
 * fills, so those must be in place before a build. Quest decks take `CharaParam` objects, while
 * area-fight decks take the server's unit records. Each rebuild makes new deck objects, so a
 * pointer held from before still refers to the old deck.
 */
#include "engine/core/collections.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_deck_records.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/party/server_party_data.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// The first deck marked as current wins; null when none is.
template <class Deck>
std::shared_ptr<Deck> CurrentOf(const std::vector<std::shared_ptr<Deck>>& decks) {
    const auto found = std::ranges::find_if(decks, &Deck::isCurrent);
    return found == decks.end() ? nullptr : *found;
}

} // namespace

std::shared_ptr<PartyData> PlayerData::SelectQuestPartyData() const {
    return CurrentOf(PartyDatas);
}

void PlayerData::SetPartyData(std::vector<ServerPartyData> serverParty) {
    serverPartyDatas = std::move(serverParty);
    ResetPartyData();
}

void PlayerData::ResetPartyData() {
    PartyDatas.clear();
    for (const ServerPartyData& saved : serverPartyDatas) {
        // The deck is added before the units are checked, so without units there are still as many
        // decks as records, all empty.
        PartyData& deck = *PartyDatas.emplace_back(std::make_shared<PartyData>(true));
        if (unitList.empty()) {
            continue;
        }
        // Decks count from 1 by their order in the list, not by `deckNo`. The size already
        // includes this deck, so the second one is current when `currentDeckNo` is 2.
        deck.isCurrent = std::ssize(PartyDatas) == userData.currentDeckNo;
        deck.partyNo = saved.deckNo;
        // The serials follow `kServerPartyPositions`, so the index of a place in that table picks
        // its serial.
        for (const PartyPosType place : kPartyPositions) {
            SetParty(deck, saved.unitsNo.serials().at(CollectionsExtensions::IndexOf(kServerPartyPositions, place)),
                     place);
        }
    }
    // Runs over all owned units, so those that ended up in no deck are refreshed too.
    UpdateUnitPartyFlg();
}

// A serial that no owned unit has, such as the 0 of an empty place, leaves the deck unchanged.
void PlayerData::SetParty(PartyData& party, int64_t unitNo, PartyPosType posType) const {
    if (const auto unit = GetCharaParam(unitNo)) {
        party.AddUnit(unit, posType);
        unit->UpdateIsPartyFlg();
    }
}

// The recorded places are zeroed first, then each deck's units are put again where they already
// stand. Going by serial gives the deck the `CharaParam` now in the list.
void PlayerData::ResetPartyPos() {
    for (const auto& unit : charaParamList) {
        std::ranges::fill(unit->unitInfo->posInParty, 0);
    }
    for (const auto& deck : PartyDatas) {
        for (const PartyPosType place : kPartyPositions) {
            const auto unit = deck->GetUnit(place);
            SetParty(*deck, unit ? unit->id : 0, place);
        }
    }
}

void PlayerData::SetAreaFightPartyData(std::vector<ServerAreaFightPartyData> serverParty) {
    serverAreaFightPartyDatas = std::move(serverParty);
    ResetAreaFightPartyData();
    UpdateUnitPartyFlg();
}

void PlayerData::ResetAreaFightPartyData() {
    AreaFightPartyDatas.clear();
    for (const ServerAreaFightPartyData& saved : serverAreaFightPartyDatas) {
        const auto deck = AreaFightPartyDatas.emplace_back(std::make_shared<AreaFightPartyData>());
        deck->partyNo = saved.deckNo;
        deck->isCurrent = std::ssize(AreaFightPartyDatas) == userData.currentAreaFightDeckNo;
        for (const ServerAreaFightPartyUnitsData& legion : saved.units) {
            SetAreaFightParty(*deck, legion);
        }
    }
}

// The supporters share the place of their leader and differ only in their slot beside it. An
// unknown serial is passed on as null.
void PlayerData::SetAreaFightParty(AreaFightPartyData& party,
                                   const ServerAreaFightPartyUnitsData& serverUnitsData) const {
    const PartyPosType place = FromServerPosition(serverUnitsData.positionId);
    party.SetUnit(GetUnitInfo(serverUnitsData.unitNo), place);
    for (const auto& supporter : serverUnitsData.supportUnits) {
        party.SetSupportUnit(GetUnitInfo(supporter.unitNo), place, SupportPosType(supporter.positionId));
    }
}

std::shared_ptr<AreaFightPartyData> PlayerData::SelectAreaFightPartyData() const {
    return CurrentOf(AreaFightPartyDatas);
}

// Unlike `ResetPartyPos`, this rebuilds the decks from the server's records, so changes made only
// in the deck objects are lost.
void PlayerData::ResetAreaFightPartyPos() {
    for (const auto& unit : charaParamList) {
        std::ranges::fill(unit->unitInfo->posInAreaFightParty, 0);
    }
    ResetAreaFightPartyData();
}

// The quest decks come last because `ResetPartyData` ends by refreshing the units' party flags,
// which `ResetAreaFightPartyData` does not do itself.
void PlayerData::ResetAllPartyData() {
    ResetAreaFightPartyData();
    ResetPartyData();
}

} // namespace drevan
