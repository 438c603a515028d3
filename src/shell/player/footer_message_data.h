#pragma once

#include "shell/player/shop_records.h"
#include "ui/pages/page_footer.h"

namespace drevan {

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
