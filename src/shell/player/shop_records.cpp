/*
 * Names the fields of the shop's sale periods and exchange tabs.
 */
#include "shell/player/shop_records.h"

namespace drevan {

SCHEMA(ShopCampaign, FIELDS(category, releaseUtcTime, expireUtcTime));
SCHEMA(ExchangeReleaseInfo, FIELDS(tab_id, category, exchangeName, releaseUtcTime, expireUtcTime));

} // namespace drevan
