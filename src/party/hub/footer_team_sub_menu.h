#pragma once

#include "engine/scene/component.h"

namespace drevan {

class PartyEditManager;

/// The buttons of the party's footer strip: each lights the footer's party button and opens its page of the party's
/// area.
class FooterTeamSubMenu : public Component {
public:
    void OnTop();
    void OnOpenPartyEdit();
    void OnOpenBuildup();
    void OnOpenLabo();
    void OnOpenSellUnit();
    void OnOpenUnitList();
    void OnOpenPictureBook();
    /// The picture book as well.
    void OnOpenAreaFightPartyEdit();

private:
    COMPONENT(FooterTeamSubMenu, Component);
    static void OnSelect(bool playSe);
    /// Lights the footer's party button, then opens that page of the party's area.
    static void Open(bool playSe, void (PartyEditManager::*page)(), bool marksFooter);
};

} // namespace drevan
