#include "assets/sound/sound_manager.h"
#include "gacha/hub/city_area.h"
#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

const HomeArea::Maker shopArea({
    .mode = TopSceneMode::ShopTop,
    .present = [] { return bool(AreaPanel<ShopManager>()); },
    .enter =
        [] {
            if (const Ref<ShopManager> shop = AreaPanel<ShopManager>(); shop && ShowOnTheCity(transit::Shop_ShopTop)) {
                shop->Init();
            }
        },
    .leave =
        [] {
            if (const Ref<ShopManager> shop = AreaPanel<ShopManager>()) {
                shop->Close();
            }
        },
    .music = [] { Sound().PlayBgm(BgmId::BGM_HOM_03); },
});

// The shop's top.
const FooterEntry::Maker shopEntry({
    .slot = 4,
    .mode = TopSceneMode::ShopTop,
    .icon = "storefront",
    .key = "HO_FOOTER_SHOP",
    .campaign =
        [] {
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->shop : std::vector<FooterCampaignData>{};
        },
    .swipe = true,
    .hidesNotice = true,
});

// A link opens the shop's top, or the point shop on the tab it names (the first without) and back to the home's top
// once it is closed. A new day on the way in or out of the shop's top sends the player back to the title.
const PageEntry::Maker shopPage({
    .page = transit::Shop_ShopTop,
    .jump =
        [](std::optional<int>) {
            if (ShopPages::IsExist()) {
                ShopPages::Instance().GotoShopTop();
            }
        },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});
const PageEntry::Maker pointShopPage({
    .page = transit::Shop_PointShop,
    .jump =
        [](std::optional<int> tab) {
            const Ref<ShopManager> manager = ShopPages::IsExist() ? ShopPages::Instance().GetShopInstance() : nullptr;
            if (!manager) {
                return;
            }
            manager->RequestPointShopCatalog(tab.value_or(1), [] {
                if (PageNavigator::IsExist()) {
                    PageNavigator::Instance().ToHomeTop();
                }
            });
        },
});

} // namespace
} // namespace drevan
