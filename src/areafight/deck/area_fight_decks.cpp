/*
 * Builds the decks that the two sides bring to an area fight. The opponent's deck is made anew
 * from the server's record of their units, while the player's comes from the hub. Both then pass
 * through the same last step, which clears legions without a leader and gives the remaining units
 * the ward's bonus.
 */
#include "areafight/deck/area_fight_decks.h"

#include "areafight/area_fight_data_info.h"
#include "areafight/server/area_fight_records.h"
#include "shell/shared_objects_area_fight.h"

namespace drevan {

std::shared_ptr<AreaFightPartyData> AreaFight::Party::CreateParty(const AreaFightOpponentMatch& opponent) {
    if (opponent.userId <= 0) {
        return nullptr;
    }
    auto deck = std::make_shared<AreaFightPartyData>();
    deck->partyNo = 1;
    for (const AreaFightOpponentsDeckUnit& legion : opponent.deckUnits) {
        // An unfilled legion is passed over whole, so its support units are not read either.
        if (legion.unitId == 0) {
            continue;
        }
        const PartyPosType position = FromServerPosition(legion.positionId);
        deck->SetUnit(std::make_shared<PlayerUnitInfo>(legion), position);
        for (const DeckUnitDetail& unit : legion.supportUnits) {
            if (unit.unitId != 0) {
                deck->SetSupportUnit(std::make_shared<PlayerUnitInfo>(unit), position, SupportPosType(unit.positionId));
            }
        }
    }
    return deck;
}

std::shared_ptr<AreaFightPartyData> AreaFight::Party::CreateParty(bool isPlayer) {
    const AreaFightDataInfo& fight = *AreaFightHub().areaFightData;
    const auto deck = isPlayer ? AreaFightHub().GetAreaFightPartyData()
                               : CreateParty(fight.opponentData.value_or(AreaFightOpponentMatch()));
    if (!deck) {
        return nullptr;
    }
    // Runs before the bonuses are made, so supporters without a leader are dropped first.
    for (AreaFightParty& legion : deck->units) {
        if (!legion.leader) {
            legion = {};
        }
    }
    for (const auto& unit : deck->GetUnitBaseList()) {
        if (unit) {
            unit->CreateSpecialEffectBonus(EventCategory::AreaFight, fight.GetWardNumber());
        }
    }
    return deck;
}

} // namespace drevan
