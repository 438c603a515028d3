/*
 * Opens the party's pages from elsewhere: both entry points switch the top mode, fetch the panel
 * and stop if there is none, then open the page and set the footer last.
 */
#include "party/hub/party_area.h"

#include "party/hub/party_edit_manager.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan::PartyArea {
namespace {

/// The party's panel, once its area is the top one; null without it.
Ref<PartyEditManager> Enter() {
    if (!PageNavigator::IsExist()) {
        return {};
    }
    // The mode changes first, so that the panel is looked up in the party's area.
    PageNavigator::Instance().ChangeTopMode(TopSceneMode::PartyEditTop);
    return AreaPanel<PartyEditManager>();
}

void MarkFooter() {
    if (PageFooter::IsExist()) {
        PageFooter::Instance().SetScrollPos(TopSceneMode::PartyEditTop);
    }
}

} // namespace

void Open(void (PartyEditManager::*page)(), bool marksFooter) {
    const Ref<PartyEditManager> party = Enter();
    if (!party) {
        return;
    }
    ((*party).*page)();
    if (marksFooter) {
        MarkFooter();
    }
}

void OpenBuildup(std::shared_ptr<CharaParam> unit) {
    if (const Ref<PartyEditManager> party = Enter()) {
        party->ToDirectBuildupUnit(std::move(unit));
        MarkFooter();
    }
}

} // namespace drevan::PartyArea
