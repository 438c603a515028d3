/*
 * Records the picked slot, the mode and whether a whole group is to be filled, then opens the unit
 * catalogue.
 */
#include "party/hub/party_unit_picker.h"

#include "assets/sound/sound_manager.h"

namespace drevan {

SCHEMA(PartyUnitPicker);

void PartyUnitPicker::ChangePartyUnit(SelectPartyUnit partyUnit, PartyMode mode) {
    _isAllChangeUnit = partyUnit.IsSupporter();
    TransitPartyUnitList(partyUnit, mode);
}

void PartyUnitPicker::AllChangePartyUnit(SelectPartyUnit partyUnit, PartyMode mode) {
    _isAllChangeUnit = true;
    TransitPartyUnitList(partyUnit, mode);
}

void PartyUnitPicker::TransitPartyUnitList(SelectPartyUnit partyUnit, PartyMode mode) {
    Sound().PlaySeOk();
    _partyMode = mode;
    _selectPartyUnit = partyUnit;
    // Everything is recorded before the catalogue opens, since ShowPartyUnitList takes no
    // arguments and relies on these members.
    SetPickedDeck(partyUnit._partyId);
    ShowPartyUnitList();
}

} // namespace drevan
