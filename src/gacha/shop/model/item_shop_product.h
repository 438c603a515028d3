#pragma once

#include "gacha/shop/model/shop_item.h"

namespace drevan {

/// The products of the item shop, new ones first and then by priority, the highest first.
class ItemShopProduct {
public:
    using Rows = std::vector<Response_item_getlist::ShopItemList>;
    using Limits = std::vector<Response_item_getlist::LimitList>;

    ItemShopProduct(const Rows& rows, const Limits& limits);

    void SetMappingStore(const Limits& limits);
    const Shop::ItemShopItem* GetItem(int exchangeItemId) const;
    /// Those open now, sorted. Sold-out products keep their place.
    std::vector<Shop::ItemShopItem> GetShopItems() const;
    bool HasProduct() const { return !shopItems.empty(); }
    void Sort(const DateTime& now);

private:
    std::vector<Shop::ItemShopItem> shopItems;
};

/// The item shop's checks before a purchase.
namespace ItemShopUtility {

/// The player owns the price.
bool IsPurchase(const Shop::ItemShopItem& product);
/// Every item of the product still has room below its cap.
bool IsPossess(const Shop::ItemShopItem& product);
bool IsPossess(const ItemData& item);

} // namespace ItemShopUtility

} // namespace drevan
