/*
 * Registers the party area's footer button through a static maker object. The button is available
 * only while the page navigator exists and has the party area, and a press changes the top mode
 * before it opens the party top.
 */
#include "engine/scene/scene.h"
#include "party/hub/party_edit_manager.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

// The party's top; its button carries the strip of the party's pages and the mix alert.
const FooterEntry::Maker partyEntry({
    .slot = TopSceneMode::PartyEditTop,
    .icon = "groups",
    .key = "HO_FOOTER_TEAM",
    .layout = "party/footer_button",
    .campaign =
        [] {
            // Without event messages the button gets an empty campaign list.
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->team : std::vector<FooterCampaignData>{};
        },
    .available =
        [] { return PageNavigator::IsExist() && PageNavigator::Instance().HasArea(TopSceneMode::PartyEditTop); },
    .open =
        [] {
            if (!PageNavigator::IsExist()) {
                return;
            }
            PageNavigator::Instance().ChangeTopMode(TopSceneMode::PartyEditTop);
            // Inactive objects are searched too, so the manager is found even if its page is not
            // active; if there is none, only the mode changes.
            if (const Ref<PartyEditManager> party = Scenes::FindComponent<PartyEditManager>(Include::Inactive)) {
                party->OpenPartyTop();
            }
        },
    .swipe = true,
    .hidesNotice = true,
});

} // namespace
} // namespace drevan
