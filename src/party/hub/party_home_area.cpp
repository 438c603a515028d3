#include "assets/sound/sound_manager.h"
#include "party/hub/party_edit_manager.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

/// Saving a party gives the quest hub fresh copies of the parties.
void ResetHubUnitList() {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ResetHubUnitList();
    }
}

const HomeArea::Maker partyArea({
    .mode = TopSceneMode::PartyEditTop,
    .present = [] { return bool(AreaPanel<PartyEditManager>()); },
    .prepare =
        [] {
            if (const Ref<PartyEditManager> party = AreaPanel<PartyEditManager>()) {
                party->ResetUnitList();
                party->Init(ResetHubUnitList);
            }
        },
    .enter =
        [] {
            if (const Ref<PartyEditManager> party = AreaPanel<PartyEditManager>()) {
                party->ResetUnitList();
                party->SetData(ResetHubUnitList);
            }
        },
    .leave =
        [] {
            if (const Ref<PartyEditManager> party = AreaPanel<PartyEditManager>()) {
                party->Close();
            }
        },
    .music = [] { Sound().PlayBgm(BgmId::BGM_HOM_01); },
});

// The party's top; its button carries the strip of the party's pages and the mix alert.
const FooterEntry::Maker partyEntry({
    .slot = 2,
    .mode = TopSceneMode::PartyEditTop,
    .icon = "groups",
    .key = "HO_FOOTER_TEAM",
    .layout = "party/footer_button",
    .campaign =
        [] {
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->team : std::vector<FooterCampaignData>{};
        },
    .open =
        [] {
            if (!PageNavigator::IsExist()) {
                return;
            }
            PageNavigator::Instance().ChangeTopMode(TopSceneMode::PartyEditTop);
            if (const Ref<PartyEditManager> party = AreaPanel<PartyEditManager>()) {
                party->OpenPartyTop();
            }
        },
    .swipe = true,
    .hidesNotice = true,
});

// A goal opens the party editor as its footer button does; a new day on the way in or out of it sends the player
// back to the title.
const PageEntry::Maker partyPage({
    .page = transit::Party_PartyEditTop,
    .reach = [](const AchievementInfo&) { PageFooter::ButtonCallbackStart(TopSceneMode::PartyEditTop); },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
