#pragma once

#include "api/login/banner_data.h"
#include "api/login/login_bonus.h"
#include "gacha/gasha_data.h"
#include "party/growth/growth_params.h"
#include "shell/player/shop_records.h"
#include "units/enums/item_kind.h"
#include "units/items/boost_data.h"

#include <deque>

namespace drevan {

struct QuestManagerData;

/// What the home scene shows of the last player data.
class HomeData {
public:
    /// Replaces the messages that wait to be shown after a draw.
    void EnqueueGashaBonus(const std::vector<GachaBonus>& bonus) { gachaBonus.assign(bonus.begin(), bonus.end()); }
    bool PeekGashaBonus() const { return !gachaBonus.empty(); }
    GachaBonus DequeueGashaBonus();

    void SetEffectItems(std::vector<BoostData> items) { effectItems = std::move(items); }
    /// Those of that kind that are in force now.
    std::vector<BoostData> GetEffectItems(ItemKind category) const;

    std::string gachaDrawToken;
    GashaDataList gashaDatas;
    LoginBonusData loginBonusData;
    bool gashaPlay = false;
    /// Null before the first login.
    std::shared_ptr<QuestManagerData> questData;
    std::vector<ExchangeReleaseInfo> exchangeInfos;
    LaboNeedItemCount laboNeedItemCount;
    std::vector<ShopCampaign> shopCampaign;
    std::vector<BannerData> HomeBanner;

private:
    std::deque<GachaBonus> gachaBonus;
    std::vector<BoostData> effectItems;
};

/// The hub's.
HomeData& HomeContents();

} // namespace drevan
