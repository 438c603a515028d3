#pragma once

#include "api/gateway.h"

// The stone balance, as the shop answers it and as the menu shows it.
namespace drevan {

using Request_shop_getjewels = QvApiRequestBase;

struct Response_shop_getjewels : QvApiResponseBase {
    int64_t userId = 0;
    int stone_purchase = 0;
    int stone_free = 0;
    RECORD(Response_shop_getjewels, QvApiResponseBase);
};

using Request_menu_stone_confidation = QvApiRequestBase;

struct Responce_menu_stone_confidation : QvApiResponseBase {
    int free_stone = 0;
    int pay_stone = 0;
    /// The history lines.
    std::vector<std::string> message;
    RECORD(Responce_menu_stone_confidation, QvApiResponseBase);
};

namespace QvApi {

inline constexpr Endpoint<Request_shop_getjewels, Response_shop_getjewels> Call_shop_getjewels{"shop/getjewels"};

/// Asks the shop, whatever the request holds, and answers with an empty record after a failure.
void Call_menu_stone_confidation(const Request_menu_stone_confidation& request,
                                 CodeCallback<Responce_menu_stone_confidation> onComp);

} // namespace QvApi

} // namespace drevan
