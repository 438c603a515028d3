#pragma once

#include "engine/core/date_time.h"
#include "gacha/shop/model/item_shop_calls.h"
#include "units/items/item_data.h"

namespace drevan {

/// What an item-shop product shows: one item, or a bundle of several with its own name, sprite and text.
class VariousItemData : public ItemData {
public:
    VariousItemData() = default;
    /// A bundle.
    explicit VariousItemData(const Response_item_getlist::ShopItemList& row);
    /// A single item.
    explicit VariousItemData(const Shop::ShopPackage& package) : ItemData(package) {}

    /// A bundle when the row has two packages or more, a name and a sprite; otherwise its first package.
    static VariousItemData CreateVariousItem(const Response_item_getlist::ShopItemList& row);
    static bool IsMultipleItem(const Response_item_getlist::ShopItemList& row);

    void ResetDescription() { additive.clear(); }
    void AppendDescription(const std::string& text) { additive += text; }
    std::string GetDescription() const { return description + additive; }

    std::string GetItemExplanation() const override;
    bool GetItemSprite(const Ref<Image>& image) const override;

    /// The bundle's text from the server.
    std::string description;
    /// What the shop appends: the player's counts.
    std::string additive;
};

namespace Shop {

/// A product of the exchange or of the item shop. Dates are shifted into the device's zone, and so is every now
/// that they are compared with.
class ShopItem {
public:
    virtual ~ShopItem() = default;

    /// Both ends of the sale belong to it.
    bool IsOpen(const DateTime& now) const;
    bool IsInifiniteStore() const { return limit == 0; }
    bool IsStore() const { return limit == 0 || limit - exchangeCount > 0; }
    /// 0 for an unlimited product too: ask `IsInifiniteStore` first.
    int GetStore() const { return std::max(limit - exchangeCount, 0); }
    /// Up to and including the last second of its featured period.
    bool IsNew(const DateTime& now) const;

    /// Among the valid rows of its list, in the server's order.
    int no = 0;
    int exchangeItemId = 0;
    int displayWeight = 0;
    DateTime releaseDate;
    DateTime expireDate;
    bool isFeature = false;
    DateTime featureExpire;
    /// 0 = unlimited.
    int limit = 0;
    /// From the server's limit list only.
    int exchangeCount = 0;
};

class ExchangeShopItem : public ShopItem {
public:
    ExchangeShopItem() = default;
    ExchangeShopItem(const Response_exchange_getlist::ExchangeItemList& row, int no);

    bool IsSale() const { return isSale; }
    int Filter() const { return filter; }
    /// Every product is in the filter All.
    void SetFilter(int value) { filter = value | 1; }

    /// The price of one exchange: one or more items.
    std::vector<ItemData> consumeItemPackage;
    ItemData getItemPackage;
    bool isSale = false;
    int parentExchangeItemId = 0;
    int discountRate = 0;

private:
    /// `PointShopUtility::FilterAttr` bits.
    int filter = 1;
};

class ItemShopItem : public ShopItem {
public:
    ItemShopItem() = default;
    ItemShopItem(const Response_item_getlist::ShopItemList& row, int no);

    /// Appends the player's counts of what it gives to the display item's text.
    void SetDescription();
    /// The same afresh, after a purchase.
    void UpdateDescription();

    /// Kind and amount only: the id is -1.
    ItemData consumeItemPackage;
    VariousItemData displayItem;
    std::vector<ItemData> getItemPackage;
};

} // namespace Shop

} // namespace drevan
