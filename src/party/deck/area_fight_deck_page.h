#pragma once

#include "party/deck/party_manager_base.h"

#include <memory>
#include <vector>

namespace drevan {

class AreaFightPartyData;

/// The deck page of the area fight's legions, as the party's editor drives it beside the battle's deck page. The area
/// fight's own page implements it and is bound in the editor's layout.
class AreaFightDeckPage : public PartyManagerBase {
public:
    using Decks = std::vector<std::shared_ptr<AreaFightPartyData>>;

    /// `parties` as the player data holds them, `editParties` as they are being edited; `partyNo` counts from 1.
    virtual void SetData(Decks parties, Decks editParties, int partyNo, PartyMode mode, bool isEdit) = 0;
    virtual void EnableEditButton(bool isEnable) = 0;

private:
    COMPONENT(AreaFightDeckPage, PartyManagerBase);
};

} // namespace drevan
