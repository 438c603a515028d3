#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/web/transit_utility.h"
#include "story/quests/home_info.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

/// The jumps that links and banners ask for, into home's pages and the modes'.
class HomePageJumps final : public TransitUtility::JumpLink {
public:
    void JumpTo(const TransitUtility::Jump& jump) override {
        PageNavigator& home = PageNavigator::Instance();
        InvasionNavigator& invasion = InvasionNavigator::Instance();
        ShopPages& shop = ShopPages::Instance();
        switch (jump.page) {
        case transit::Home_QuestStory: home.TransitToStory(); break;
        case transit::Home_QuestEvent:
            invasion.TransitToInvasion(EventCategory::QuestEvent, jump.argument.value_or(-1), 0);
            break;
        case transit::Home_InvasionTop: invasion.TransitToInvasion(true); break;
        case transit::Home_AreaFightTop: invasion.TransitToInvasion(EventCategory::AreaFight, -1, 0); break;
        case transit::PvP_PvPTop: invasion.TransitToInvasion(EventCategory::PvPEvent, -1, 0); break;
        case transit::RaidBoss_Top: invasion.TransitToInvasion(EventCategory::RaidEvent, -1, 0); break;
        case transit::Gasha_GashaTop:
            NextHome().firstGashaNo = jump.argument.value_or(0);
            PageFooter::ButtonCallbackStart(TopSceneMode::GashaTop);
            break;
        case transit::Shop_ShopTop: shop.GotoShopTop(); break;
        case transit::Shop_PointShop:
            if (const Ref<ShopManager> manager = shop.GetShopInstance()) {
                manager->RequestPointShopCatalog(jump.argument.value_or(1), [] {
                    if (PageNavigator::IsExist()) {
                        PageNavigator::Instance().ToHomeTop();
                    }
                });
            }
            break;
        default: break;
        }
    }
};

const TransitUtility::JumpLink::Maker jumps{
    []() -> std::unique_ptr<TransitUtility::JumpLink> { return std::make_unique<HomePageJumps>(); }};

} // namespace
} // namespace drevan
