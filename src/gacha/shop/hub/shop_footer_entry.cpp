/*
 * Registers the shop's footer button through a static object; its lambdas run later, when the
 * footer asks for campaigns or availability or the button is opened.
 */
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

// The shop's top.
const FooterEntry::Maker shopEntry({
    .slot = TopSceneMode::ShopTop,
    .icon = "storefront",
    .key = "HO_FOOTER_SHOP",
    .campaign =
        [] {
            // Without message data the button simply has an empty campaign list.
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->shop : std::vector<FooterCampaignData>{};
        },
    .available = [] { return PageNavigator::IsExist() && PageNavigator::Instance().HasArea(TopSceneMode::ShopTop); },
    .open =
        [] {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().ChangeTopMode(TopSceneMode::ShopTop);
            }
        },
    .swipe = true,
    .hidesNotice = true,
});

} // namespace
} // namespace drevan
