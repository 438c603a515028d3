/*
 * Fills the shop's entry page each time it opens and keeps its campaign badge current while it is
 * up. Open builds the pool of point shop entrances on its first run, then sets the buttons, the
 * back action, the entrances and the badge. OnFrame repeats just the badge check, so an entrance
 * changes only when SetPointShop runs again.
 */
#include "gacha/shop/hub/shop_top_manager.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "gacha/shop/point/point_shop_entrance_ui.h"
#include "gacha/shop/shop_asset_data.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_shop.h"
#include "ui/pages/page_footer.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(ShopTopManager, FIELDS(categoryShopButton, categoryItemShopButton, entranceTemplate, objectPoolRoot),
       OPTIONAL_FIELDS(campaignIcon));

void ShopTopManager::Initialize() {
    // Open calls this on every visit; the flag keeps the pool from being built a second time.
    if (_isInitialize) {
        return;
    }
    categoryPointShopPool =
        Zb::DataObjectPoolList<PointShopEntranceUI>(objectPoolRoot, entranceTemplate, NUM_POINTSHOP);
    entranceTemplate->object().SetActive(false);
    _isInitialize = true;
}

void ShopTopManager::Open() {
    Super::Open();
    // Must come before SetPointShop, which takes its entrances from the pool.
    Initialize();
    Marquee::Set(Localize("HO_SHP_MQ_01"));
    categoryShopButton->SetActive(true);
    categoryItemShopButton->SetActive(MasterData().Part<ShopAssets>().IsOpenItemShop());
    _onBackCallback = [] { PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop); };
    SetPointShop(ShopHub().exchangeInfos);
    UpdateCampaign();
}

void ShopTopManager::BackKeyClose() {
    Sound().PlaySeCancel();
    if (const auto back = _onBackCallback) {
        back();
    }
}

void ShopTopManager::SetPointShop(const std::vector<ExchangeReleaseInfo>& releaseInfos) {
    if (IsTutorialUser()) {
        return;
    }
    // Turns off what an earlier call left on, so a shop that has ended since then does not keep
    // its entrance.
    for (const Ref<PointShopEntranceUI>& entrance : categoryPointShopPool.ObjectPoolList()) {
        entrance->SetUse(false);
    }
    // Read once, so that all shops are judged at the same moment.
    const int now = TimeManager::GetNowUtcTime();
    for (const ExchangeReleaseInfo& info : releaseInfos) {
        if (info.IsOpen(now)) {
            const Ref<PointShopEntranceUI> entrance = categoryPointShopPool.FindEntityPool();
            SetPointShop(*entrance, info);
        }
    }
}

void ShopTopManager::SetPointShop(PointShopEntranceUI& entrance, const ExchangeReleaseInfo& info) {
    entrance.SetUse(true);
    entrance.Initialize(info.tab_id, info.exchangeName, info.category, info.expireUtcTime);
}

void ShopTopManager::UpdateCampaign() {
    if (campaignIcon) {
        campaignIcon->object().SetActive(ShopHub().IsShopCampaign(int(ShopCampaignCategory::MorrowGem)));
    }
}

void ShopTopManager::OnFrame() {
    Super::OnFrame();
    const float now = float(Clock::realTime());
    // With a last check at 10.0, a frame at 10.9 does nothing and one at 11.0 looks again.
    if (now - lastCheckTime >= CHECK_INTERVAL) {
        lastCheckTime = now;
        UpdateCampaign();
    }
}

} // namespace drevan
