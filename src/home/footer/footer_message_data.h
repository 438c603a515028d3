#pragma once

#include "gacha/shop/shop_records.h"

namespace drevan {

/// A message on a footer button's badge.
struct FooterCampaignData {
    /// Shown as it is.
    std::string eventText;
    /// The highest is shown.
    int priority = 0;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(FooterCampaignData);
};

/// The messages of the five footer buttons, and the shop's campaigns.
struct FooterMessageData {
    std::vector<FooterCampaignData> invasion;
    std::vector<FooterCampaignData> story;
    std::vector<FooterCampaignData> team;
    std::vector<FooterCampaignData> gacha;
    std::vector<FooterCampaignData> shop;
    std::vector<ShopCampaign> shopDetailList;
    RECORD(FooterMessageData);
};

/// The shop's share of those, which comes again after a purchase.
struct ShopButtonAndCampaign {
    std::vector<FooterCampaignData> shop;
    std::vector<ShopCampaign> shopDetailList;
    RECORD(ShopButtonAndCampaign);
};

} // namespace drevan
