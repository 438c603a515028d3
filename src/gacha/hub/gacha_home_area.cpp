#include "gacha/gacha_lineup.h"
#include "gacha/hub/city_area.h"
#include "gacha/hub/gasha_manager.h"
#include "shell/header/marquee.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "story/quests/home_info.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_footer.h"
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

// A link opens the gacha as its footer button does, on the lineup it names; a goal, on the first. A new day on the
// way in or out of the gacha and its lineup sends the player back to the title.
const PageEntry::Maker gachaPage({
    .page = transit::Gasha_GashaTop,
    .jump =
        [](std::optional<int> lineup) {
            NextHome().firstGashaNo = lineup.value_or(0);
            PageFooter::ButtonCallbackStart(TopSceneMode::GashaTop);
        },
    .reach = [](const AchievementInfo&) { PageFooter::ButtonCallbackStart(TopSceneMode::GashaTop); },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});
const PageEntry::Maker gachaCatalogPage({
    .page = transit::Gasha_GashaCatalog,
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
