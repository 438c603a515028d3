#pragma once

#include "gacha/shop/model/exchange_calls.h"

namespace drevan {

using Request_item_getlist = QvApiRequestBase;

/// The item shop's products, and how often the player has bought each.
struct Response_item_getlist : QvApiResponseBase {
    struct ShopItemList {
        int id = 0;
        /// A bundle's own name, sprite and text.
        std::string name;
        std::string resourceId;
        std::string description;
        /// The price: an amount of one kind.
        int consumeItemCategory = 0;
        int consumeItemAmount = 0;
        std::optional<std::vector<Shop::ShopPackage>> packageItems;
        int isFeature = 0;
        int featureExpireUtcTime = 0;
        int limit = 0;
        int releaseUtcTime = 0;
        int expireUtcTime = 0;
        /// The higher first.
        int displayPriority = 0;

        bool IsValid() const { return packageItems && !packageItems->empty(); }
        RECORD(ShopItemList);
    };
    using LimitList = Response_exchange_getlist::LimitList;

    std::optional<std::vector<ShopItemList>> items;
    std::optional<std::vector<LimitList>> userExchangeInfo;
    RECORD(Response_item_getlist, QvApiResponseBase);
};

struct Request_item_deal : QvApiRequestBase {
    int shopItemId = 0;
    RECORD(Request_item_deal, QvApiRequestBase);
};

/// The whole player data after the purchase. Unlike the list, it names the products `exchange`.
struct Response_item_deal : PlayerDataResponse {
    std::optional<std::vector<Response_item_getlist::ShopItemList>> exchange;
    std::optional<std::vector<Response_item_getlist::LimitList>> userExchangeInfo;
    RECORD(Response_item_deal, PlayerDataResponse);
};

namespace QvApi {

inline constexpr Endpoint<Request_item_getlist, Response_item_getlist> Call_player_item_list{"shop/itemshopgetlist"};
inline constexpr Endpoint<Request_item_deal, Response_item_deal> Call_player_item_deal{"shop/itemshopdeal"};

} // namespace QvApi

} // namespace drevan
