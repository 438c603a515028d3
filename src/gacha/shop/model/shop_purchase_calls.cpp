/*
 * Names the fields of the stone purchase's request and response records and passes each purchase
 * on to the gateway, with the path and the callback that the caller gives.
 */
#include "gacha/shop/model/shop_purchase_calls.h"

namespace drevan::ApiController {

SCHEMA(Request_purchase_common, FIELDS(invasionId, productId, amount, targetContentType, targetContentId));
SCHEMA(Response_purchase_common, FIELDS(jewel, isAddBonus, presentCount, num, add));

} // namespace drevan::ApiController

namespace drevan::QvApi {

void Call_purchase_Common(std::string_view path, const ApiController::Request_purchase_common& request,
                          CodeCallback<ApiController::Response_purchase_common> onComp) {
    ApiGateway<ApiController::Response_purchase_common>(path, request, std::move(onComp));
}

} // namespace drevan::QvApi
