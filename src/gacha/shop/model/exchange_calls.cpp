/*
 * Lists the fields of the exchange's messages and sends the request for a single tab. The other
 * two exchange calls have fixed paths and are constants in the header.
 */
#include "gacha/shop/model/exchange_calls.h"

#include "engine/core/format.h"

namespace drevan {

SCHEMA(Shop::ShopPackage, FIELDS(itemId, itemCategory, itemAmount, itemLevel));
SCHEMA(Response_exchange_getlist::ExchangeItemList,
       FIELDS(exchangeItemId, consumeItemPackage, getItemPackage, isFeature, featureExpireUtcTime, limit, isSale,
              parentExchangeItemId, discountRate, displayWeight, releaseUtcTime, expireUtcTime));
SCHEMA(Response_exchange_getlist::ExchangeGetList, FIELDS(tabId, exchangeName, exchangeItemList));
SCHEMA(Response_exchange_getlist::LimitList, FIELDS(exchangeItemId, executeCount));
SCHEMA(Response_exchange_getlist, FIELDS(exchange, userExchangeInfo));
SCHEMA(Request_exchange_deal, FIELDS(exchangeItemId, exchangeItemNum));
SCHEMA(Response_exchange_deal, FIELDS(exchange, userExchangeInfo));

// The index travels in the path and not in the request body: index 3 asks for
// "exchange/getlist/Index/3". The callback is moved on to the gateway.
void QvApi::Call_player_exchange_list(const Request_exchange_getlist& request, int index,
                                      CodeCallback<Response_exchange_getlist> onComp) {
    ApiGateway<Response_exchange_getlist>(Format("exchange/getlist/Index/{0}", index), request, std::move(onComp));
}

} // namespace drevan
