#include "assets/sound/sound_manager.h"
#include "gacha/hub/city_area.h"
#include "gacha/shop/hub/shop_manager.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/shop.h"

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

} // namespace
} // namespace drevan
