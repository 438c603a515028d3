/*
 * Lists the fields of the boost shop's calls and builds a purchase request, which gets its event
 * id from its base and adds only the offer's id.
 */
#include "invasion/server/boost_shop_calls.h"

#include "invasion/boosts/boost_data.h"

namespace drevan {

SCHEMA(Response_boostlist, FIELDS(itemEffects));
SCHEMA(Request_useboost, FIELDS(effectShopId));
SCHEMA(Response_useboost, FIELDS(player, invasionInfo), OPTIONAL_FIELDS(coin, items));

namespace QvApi {

Request_useboost Create_useboost(const InvasionBoostShopData& offer) {
    Request_useboost request;
    request.effectShopId = offer.boostShopDataId;
    return request;
}

} // namespace QvApi

} // namespace drevan
