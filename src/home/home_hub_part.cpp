/*
 * Holds the hub functions that home relies on: they create its shared records, look up labo item
 * needs, reset quest state and load or unload gacha banners. The `HomeHubPart` constructor makes
 * the records that the others reach through `HomeHub()`, so it has to run first.
 */
#include "assets/loaders/banner_utill.h"
#include "battle/flow/battle_info.h"
#include "engine/core/clock.h"
#include "engine/core/collections.h"
#include "gacha/gacha_lineup.h"
#include "home/home_data.h"
#include "shell/player/campaign_data.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_player.h"
#include "story/quests/home_info.h"
#include "ui/tips/tips.h"
#include "units/items/item_data.h"

namespace drevan {
namespace {

/// How long Home's loading waits for the gacha's banners.
constexpr double kBannerWaitSeconds = 10;

} // namespace

HomeHubPart::HomeHubPart()
    : homeInfo(std::make_shared<HomeInfo>()),
      homeData(std::make_shared<HomeData>()),
      campaignData(std::make_shared<CampaignData>()),
      eventMassageData(std::make_shared<FooterMessageData>()) {}

void HomeHubPart::StartTips() {
    tipsController = TipsController::CreateInstance();
}

void HomeHubPart::ForgetNextHome() {
    // A new object instead of `Reset()`: whoever still holds the old pointer keeps the old values.
    homeInfo = std::make_shared<HomeInfo>();
}

int PlayerHubPart::GetLaboNeedItemCount(const ItemData* item) const {
    const LaboNeedItemCount& needs = HomeHub().homeData->laboNeedItemCount;
    // The order must match the numeric values of the equip material type, which is the index
    // below.
    const std::array rows = {needs.Common, needs.Designated, needs.Event};
    // Null is tested first, as the rest reads the item. The cast turns a negative type into a huge
    // number, so one comparison rejects it along with 3 and above.
    if (!item || size_t(item->GetEquipMaterialType()) >= rows.size() || item->rarity < Rarity::Rare) {
        return 0;
    }
    const RarityValue& row = rows[size_t(item->GetEquipMaterialType())];
    // Tested from the highest down: anything from SSRare up shares the SSR count, and what falls
    // through both tests gets R.
    if (item->rarity >= Rarity::SSRare) {
        return row.SSR;
    }
    return item->rarity >= Rarity::SRare ? row.SR : row.R;
}

void BattleStartHubPart::ResetBattleQuestInfo() {
    BattleHub().battleInfo->Reset();
    // Only the quest part is reset; the top area to open first stays as it was.
    HomeHub().homeInfo->ResetQuest();
}

Routine GachaHubPart::LoadGashaBannerURL() {
    std::vector<std::string> urls;
    for (const auto& gasha : Gachas().gashaDatas) {
        if (!gasha->bannerURL.empty() && !ManagerHub().bannerUtill->IsLoaded(gasha->bannerURL)) {
            ListExtensions::AddDistinct(urls, gasha->bannerURL);
        }
    }
    // All are asked for at once, and the wait is bounded: a server that holds them must not keep Home loading. Those
    // still on their way go on, and the gacha's page shows them once they are here.
    const auto waiting = std::make_shared<std::size_t>(urls.size());
    // The counter holds the full number before the first request, so a callback that runs at once
    // cannot end the wait early: three URLs count 3, 2, 1, 0. It is shared because late callbacks
    // may run after this routine has ended.
    for (const std::string& url : urls) {
        const auto end = [waiting] { --*waiting; };
        LoaderHub().PutImageFromUrl(url, [end](std::shared_ptr<Texture>) { end(); }, end, end);
    }
    const double giveUp = Clock::realTime() + kBannerWaitSeconds;
    // With no URL to fetch, the count is 0 and the condition holds at once.
    co_await Until([waiting, giveUp] { return *waiting == 0 || Clock::realTime() > giveUp; });
}

void GachaHubPart::UnloadGashaBanner() {
    for (const auto& gasha : Gachas().gashaDatas) {
        ManagerHub().bannerUtill->Unload(gasha->bannerURL);
        // Promotion banners are unloaded too, though `LoadGashaBannerURL` asks only for
        // `bannerURL`.
        ManagerHub().bannerUtill->Unload(gasha->promotionBannerURL);
    }
}

} // namespace drevan
