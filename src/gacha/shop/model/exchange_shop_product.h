#pragma once

#include <map>

#include "gacha/shop/model/shop_item.h"

namespace drevan {

/// The products of one tab of the exchange, in the order the page shows them.
class ExchangeShopProduct {
public:
    using Limits = std::vector<Response_exchange_getlist::LimitList>;

    ExchangeShopProduct(const Response_exchange_getlist::ExchangeGetList& entry, const Limits& limits);

    int TabId() const { return tabId; }
    const std::string& ShopName() const { return exchangeName; }
    int filterAttr() const { return _filterAttr; }

    /// The server's counts of what the player has taken.
    void SetMappingStore(const Limits& limits);
    const Shop::ExchangeShopItem* Find(int exchangeItemId) const;
    const Shop::ExchangeShopItem* GetItem(int exchangeItemId) const { return Find(exchangeItemId); }
    /// Those open now, sorted.
    std::vector<Shop::ExchangeShopItem> GetShopItems() const;
    std::vector<Shop::ExchangeShopItem> GetShopItems(int attr) const;
    /// Any product at all, open or not.
    bool HasProduct() const { return !shopItems.empty(); }
    /// In stock first, then on sale, then new; within a kind by weight, else by the kinds' sort numbers.
    void Sort(const DateTime& now, const std::map<ItemKind, int>& sortIndexList);

private:
    int tabId = 0;
    std::string exchangeName;
    std::vector<Shop::ExchangeShopItem> shopItems;
    int _filterAttr = 1;
};

} // namespace drevan
