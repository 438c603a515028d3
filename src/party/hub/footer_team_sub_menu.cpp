/*
 * Handles the taps on the party's footer strip. A tap goes through OnSelect, which can play the
 * swipe sound and scrolls the footer to the party entry, and then to PartyArea::Open with the
 * PartyEditManager method that shows the wanted page.
 */
#include "party/hub/footer_team_sub_menu.h"

#include "assets/sound/sound_manager.h"
#include "party/hub/party_area.h"
#include "party/hub/party_edit_manager.h"
#include "ui/pages/page_footer.h"

namespace drevan {

SCHEMA(FooterTeamSubMenu, HANDLERS(OnTop, OnOpenPartyEdit, OnOpenBuildup, OnOpenLabo, OnOpenSellUnit, OnOpenUnitList,
                                   OnOpenPictureBook, OnOpenAreaFightPartyEdit));

void FooterTeamSubMenu::OnSelect(bool playSe) {
    if (playSe) {
        Sound().PlaySeSwipe();
    }
    // A scene may have no footer; the page still opens then.
    if (PageFooter::IsExist()) {
        PageFooter::Instance().SetScrollPos(TopSceneMode::PartyEditTop);
    }
}

// The footer is set before the page opens whatever marksFooter says; true has PartyArea set it
// once more afterwards.
void FooterTeamSubMenu::Open(bool playSe, void (PartyEditManager::*page)(), bool marksFooter) {
    OnSelect(playSe);
    PartyArea::Open(page, marksFooter);
}

void FooterTeamSubMenu::OnTop() {
    OnSelect(true);
    // The party button's own tap, its swipe included.
    Sound().PlaySeSwipe();
    PartyArea::Open(&PartyEditManager::OpenPartyTop, false);
}

void FooterTeamSubMenu::OnOpenPartyEdit() {
    // False here leaves out the swipe sound the other buttons play.
    Open(false, &PartyEditManager::OpenPartyEdit, false);
}

void FooterTeamSubMenu::OnOpenBuildup() {
    Open(true, &PartyEditManager::OpenBuildup, true);
}

void FooterTeamSubMenu::OnOpenLabo() {
    Open(true, &PartyEditManager::OpenLabo, false);
}

void FooterTeamSubMenu::OnOpenSellUnit() {
    Open(true, &PartyEditManager::OpenUnitSell, true);
}

void FooterTeamSubMenu::OnOpenUnitList() {
    Open(true, &PartyEditManager::OpenUnitList, true);
}

void FooterTeamSubMenu::OnOpenPictureBook() {
    Open(true, &PartyEditManager::OpenPictureBook, true);
}

void FooterTeamSubMenu::OnOpenAreaFightPartyEdit() {
    Open(true, &PartyEditManager::OpenPictureBook, true);
}

} // namespace drevan
