#pragma once

#include <optional>

#include "api/gateway.h"
#include "units/player/player_data_call.h"

namespace drevan {

namespace Shop {

/// An amount of one thing, as the exchange and the item shop send it.
struct ShopPackage {
    int itemId = 0;
    /// An `ItemKind`.
    int itemCategory = 0;
    int itemAmount = 0;
    int itemLevel = 0;
    RECORD(ShopPackage);
};

} // namespace Shop

using Request_exchange_getlist = QvApiRequestBase;

/// The tabs of the exchange with their products, and how often the player has taken each.
struct Response_exchange_getlist : QvApiResponseBase {
    struct ExchangeItemList {
        int exchangeItemId = 0;
        std::optional<std::vector<Shop::ShopPackage>> consumeItemPackage;
        std::optional<Shop::ShopPackage> getItemPackage;
        int isFeature = 0;
        int featureExpireUtcTime = 0;
        /// 0 = no limit.
        int limit = 0;
        int isSale = 0;
        int parentExchangeItemId = 0;
        int discountRate = 0;
        /// Within one kind, the smaller first.
        int displayWeight = 0;
        int releaseUtcTime = 0;
        int expireUtcTime = 0;

        /// A row without a price or without what it gives is no product.
        bool IsValid() const { return consumeItemPackage && !consumeItemPackage->empty() && getItemPackage; }
        RECORD(ExchangeItemList);
    };
    struct ExchangeGetList {
        int tabId = 0;
        std::string exchangeName;
        std::optional<std::vector<ExchangeItemList>> exchangeItemList;
        RECORD(ExchangeGetList);
    };
    struct LimitList {
        int exchangeItemId = 0;
        int executeCount = 0;
        RECORD(LimitList);
    };

    std::optional<std::vector<ExchangeGetList>> exchange;
    std::optional<std::vector<LimitList>> userExchangeInfo;
    RECORD(Response_exchange_getlist, QvApiResponseBase);
};

struct Request_exchange_deal : QvApiRequestBase {
    int exchangeItemId = 0;
    int exchangeItemNum = 0;
    RECORD(Request_exchange_deal, QvApiRequestBase);
};

/// The whole player data after the exchange, with the exchange's lists.
struct Response_exchange_deal : PlayerDataResponse {
    std::optional<std::vector<Response_exchange_getlist::ExchangeGetList>> exchange;
    std::optional<std::vector<Response_exchange_getlist::LimitList>> userExchangeInfo;
    RECORD(Response_exchange_deal, PlayerDataResponse);
};

namespace QvApi {

/// One tab of the exchange.
void Call_player_exchange_list(const Request_exchange_getlist& request, int index,
                               CodeCallback<Response_exchange_getlist> onComp);
/// Every tab.
inline constexpr Endpoint<Request_exchange_getlist, Response_exchange_getlist> Call_player_exchange_list_all{
    "exchange/getlist"};
inline constexpr Endpoint<Request_exchange_deal, Response_exchange_deal> Call_player_exchange_deal{"exchange/deal"};

} // namespace QvApi

} // namespace drevan
