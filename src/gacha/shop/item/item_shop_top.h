#pragma once

#include <memory>

#include "gacha/shop/framework/shop_infinite_scroll.h"
#include "gacha/shop/framework/shop_top_ui_base.h"
#include "gacha/shop/model/item_shop_product.h"
#include "ui/pages/modes/shop.h"

namespace drevan {

class HoureiDialog;
class ItemShopConfirmItemDialog;
class StonePossessView;

/// The item shop's list. Its rows keep copies of the products, so a purchase renews their counts in both.
class ItemShopInfiniteScroll : public ShopInfiniteScroll<Shop::ItemShopItem> {
public:
    /// Every product counts what the player owns again.
    void UpdateDescription();

private:
    COMPONENT(ItemShopInfiniteScroll, ShopInfiniteScroll<Shop::ItemShopItem>);
};

/// One product of the item shop: what it gives, the price and, for a limited one, how many are left.
class ItemShopInfiniteScrollItem : public ShopInfiniteScrollItem<Shop::ItemShopItem> {
public:
    void Set(const Shop::ItemShopItem& p) override;

private:
    COMPONENT(ItemShopInfiniteScrollItem, ShopInfiniteScrollItem<Shop::ItemShopItem>);

    Ref<SceneObject> m_StoreRoot;
};

/// The item shop: packages of items for stones, one at a time, with the player's stones above them.
class ItemShopTop : public ShopTopUIBase {
public:
    void SetData(Callback<void()> onBack);

    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Shop_ItemShop || mode == transit::Shop_ItemShopConfirmItemDialog;
    }
    std::string titleTextTag() const override { return "HO_SHP_ITM_01"; }
    void Close() override;
    void BackKeyClose() override;

    void RequestItemShopGetList(Callback<void()> endCallback);
    void RequestItemShopPurchase(int productId, Callback<void(bool)> endCallback);
    void SetShopProduct(const ItemShopProduct::Rows& rows, const ItemShopProduct::Limits& limits);
    bool UpdateItemList(const std::optional<ItemShopProduct::Rows>& rows,
                        const std::optional<ItemShopProduct::Limits>& limits);
    void SetItemList();
    void SetPossessCurrency();
    void SetExhangeShopItems();

    void OnClickItem(int id);
    void OnClickPurchase(Shop::ItemShopItem p);
    void OnPurchase(const Shop::ItemShopItem& p);
    static void SetTransitToShopDialog();
    void OnClickBack() { BackKeyClose(); }

    void OnClickAgreement();
    void OnClickShikin();
    void OnClickHoureiOpen();
    void OnClickHoureiClose();
    bool CloseHourei();
    void OnClickDialog(int) {}

    const ItemShopProduct* product() const { return m_Product.get(); }

private:
    COMPONENT(ItemShopTop, ShopTopUIBase);

    Ref<ItemShopInfiniteScroll> m_InfiniteScroll;
    Ref<StonePossessView> m_StonePossessView;
    Ref<ItemShopConfirmItemDialog> m_ConfirmDialog;
    Ref<HoureiDialog> _houreiDialog;
    std::shared_ptr<ItemShopProduct> m_Product;
};

/// The last question before a purchase.
class ItemShopConfirmItemDialog : public HomeUIBase {
public:
    void SetData(const Shop::ItemShopItem& p);
    void OnDecide();
    void OnCancel();
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_ItemShopConfirmItemDialog; }

private:
    COMPONENT(ItemShopConfirmItemDialog, HomeUIBase);

    Ref<Text> m_ItemText;
    Ref<Text> m_ItemComfirm;
    PointShopExchangeIcon::PackingList m_ExchangeIcons;
    Ref<ItemShopTop> m_ShopTop;
    Shop::ItemShopItem _item;
};

} // namespace drevan
