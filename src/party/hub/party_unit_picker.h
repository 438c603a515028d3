#pragma once

#include "data/save/party_mode.h"
#include "ui/pages/ui_base.h"
#include "units/party/party_data_base.h"

namespace drevan {

/// A hub whose party page hands a slot over to the unit catalogue: the quest hub's party selection and the party
/// area's deck editing. It records the slot and how the catalogue is to fill it, and then opens the catalogue.
class PartyUnitPicker : public UIBase {
public:
    /// One unit for the slot; for a support slot, the whole support group.
    void ChangePartyUnit(SelectPartyUnit partyUnit, PartyMode mode);
    /// The whole party at once.
    void AllChangePartyUnit(SelectPartyUnit partyUnit, PartyMode mode);
    void TransitPartyUnitList(SelectPartyUnit partyUnit, PartyMode mode);

    SelectPartyUnit _selectPartyUnit;
    /// The catalogue fills the whole party or support group, not one slot.
    bool _isAllChangeUnit = false;
    PartyMode _partyMode;
    /// From 1.
    int _partyIndex = 1;

protected:
    explicit PartyUnitPicker(PartyMode partyMode) : _partyMode(partyMode) {}
    /// Opens the catalogue on the slot recorded.
    virtual void ShowPartyUnitList() = 0;
    /// Records which deck the slot belongs to; a hub with decks of two kinds tells them apart by the page in view.
    virtual void SetPickedDeck(int partyId) { _partyIndex = partyId; }

private:
    COMPONENT(PartyUnitPicker, UIBase);
};

} // namespace drevan
