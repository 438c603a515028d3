#pragma once

#include <vector>

namespace drevan {

class ShopButtonAndCampaign;
class ShopCampaign;

/// The shop's campaigns (home/login_hub_part.cpp). A part of the hub: see `ShopHub()`.
struct ShopHubPart {
    void ApplyShopCampaign(const std::vector<ShopCampaign>& campaign);
    void ApplyShopCampaignAfterBoughtMorrowGem(const ShopButtonAndCampaign& eventMessage);
    bool IsShopCampaign(int category) const;
};

/// The hub as `ShopHubPart`: include this header alone where a file needs no more of the hub.
ShopHubPart& ShopHub();

} // namespace drevan
