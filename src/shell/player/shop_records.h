#pragma once

#include "api/time/time_manager.h"
#include "engine/core/schema.h"

namespace drevan {

ENUM(ShopCampaignCategory, None, MorrowGem, Extend, Item, PointShop, Max);

/// A period in which a part of the shop is marked as on sale.
struct ShopCampaign {
    /// A `ShopCampaignCategory`.
    int category = 0;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(ShopCampaign);
};

/// A tab of the exchange.
struct ExchangeReleaseInfo {
    bool IsOpen(int now) const { return TimeManager::IsOpen(now, releaseUtcTime, expireUtcTime); }

    int tab_id = 0;
    int category = 0;
    std::string exchangeName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(ExchangeReleaseInfo);
};

} // namespace drevan
