/*
 * Lists the fields of the item shop's messages; the calls themselves are constants in the header,
 * so nothing is sent from here.
 */
#include "gacha/shop/model/item_shop_calls.h"

namespace drevan {

SCHEMA(Response_item_getlist::ShopItemList,
       FIELDS(id, name, resourceId, description, consumeItemCategory, consumeItemAmount, packageItems, isFeature,
              featureExpireUtcTime, limit, releaseUtcTime, expireUtcTime, displayPriority));
SCHEMA(Response_item_getlist, FIELDS(items, userExchangeInfo));
SCHEMA(Request_item_deal, FIELDS(shopItemId));
SCHEMA(Response_item_deal, FIELDS(exchange, userExchangeInfo));

} // namespace drevan
