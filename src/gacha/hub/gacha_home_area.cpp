#include "gacha/gacha_lineup.h"
#include "gacha/hub/city_area.h"
#include "gacha/hub/gasha_manager.h"
#include "shell/header/marquee.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

const HomeArea::Maker gachaArea({
    .mode = TopSceneMode::GashaTop,
    .present = [] { return bool(AreaPanel<GashaManager>()); },
    .enter =
        [] {
            const Ref<GashaManager> gacha = AreaPanel<GashaManager>();
            if (!gacha || !ShowOnTheCity(transit::Gasha_GashaTop)) {
                return;
            }
            gacha->SetData(Gachas().gashaDatas, Gachas().gachaDrawToken, [](bool active) {
                if (PageNavigator::IsExist()) {
                    PageNavigator::Instance().SetFooterActive(active);
                }
            });
            Marquee::Disable();
        },
    .leave =
        [] {
            if (const Ref<GashaManager> gacha = AreaPanel<GashaManager>()) {
                gacha->Close();
            }
        },
});

// The gacha's top; a box over its limit shows its warning instead.
const FooterEntry::Maker gachaEntry({
    .slot = 3,
    .mode = TopSceneMode::GashaTop,
    .icon = "auto_awesome",
    .key = "HO_FOOTER_GACHA",
    .campaign =
        [] {
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->gacha : std::vector<FooterCampaignData>{};
        },
    .open =
        [] {
            if (PageNavigator::IsExist() && !Player().userData.MaxSearchPossession()) {
                PageNavigator::Instance().ChangeTopMode(TopSceneMode::GashaTop);
            }
        },
    .swipe = true,
});

} // namespace
} // namespace drevan
