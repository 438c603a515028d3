#pragma once

#include "api/gateway.h"

namespace drevan::ApiController {

/// A purchase with stones. `productId` names the shop's category, not the product.
struct Request_purchase_common : QvApiRequestBase {
    int invasionId = 0;
    int productId = 0;
    int amount = 0;
    /// Of a soul recovery: 2 for a raid, 1 for a PvP event, else 0.
    int targetContentType = 0;
    int targetContentId = 0;
    RECORD(Request_purchase_common, QvApiRequestBase);
};

/// The catalog reads none of it and reloads the player data instead.
struct Response_purchase_common : QvApiResponseBase {
    int jewel = 0;
    int isAddBonus = 0;
    int presentCount = 0;
    int num = 0;
    int add = 0;
    RECORD(Response_purchase_common, QvApiResponseBase);
};

} // namespace drevan::ApiController

namespace drevan::QvApi {

/// The one call of every stone purchase, on the product's path.
void Call_purchase_Common(std::string_view path, const ApiController::Request_purchase_common& request,
                          CodeCallback<ApiController::Response_purchase_common> onComp);

} // namespace drevan::QvApi
