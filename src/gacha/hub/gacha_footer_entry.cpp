/*
 * Registers the gacha's footer button through an object at namespace scope, whose callbacks look
 * up the hub, the player and the page navigator anew at each call.
 */
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// The gacha's top; a box over its limit shows its warning instead.
const FooterEntry::Maker gachaEntry({
    .slot = TopSceneMode::GashaTop,
    .icon = "auto_awesome",
    .key = "HO_FOOTER_GACHA",
    .campaign =
        [] {
            // Without messages the button has an empty campaign list.
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->gacha : std::vector<FooterCampaignData>{};
        },
    .available = [] { return PageNavigator::IsExist() && PageNavigator::Instance().HasArea(TopSceneMode::GashaTop); },
    .open =
        [] {
            // The possession check runs only when there is a navigator to move; when it holds, the
            // page stays.
            if (PageNavigator::IsExist() && !Player().userData.MaxSearchPossession()) {
                PageNavigator::Instance().ChangeTopMode(TopSceneMode::GashaTop);
            }
        },
    .swipe = true,
});

} // namespace
} // namespace drevan
