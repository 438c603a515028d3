#pragma once

#include "shell/player/shop_records.h"

#include <vector>

namespace drevan {

class ShopButtonAndCampaign;

/// The shop's campaigns (home/login_hub_part.cpp). A part of the hub: see `ShopHub()`.
struct ShopHubPart {
    void ApplyShopCampaign(const std::vector<ShopCampaign>& campaign);
    void ApplyShopCampaignAfterBoughtMorrowGem(const ShopButtonAndCampaign& eventMessage);
    bool IsShopCampaign(int category) const;

    std::vector<ShopCampaign> shopCampaign;
    /// The point shops' exchanges that the last login listed.
    std::vector<ExchangeReleaseInfo> exchangeInfos;
};

/// The hub as `ShopHubPart`: include this header alone where a file needs no more of the hub.
ShopHubPart& ShopHub();

} // namespace drevan
