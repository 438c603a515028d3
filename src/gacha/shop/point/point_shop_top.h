#pragma once

#include <map>
#include <memory>

#include "gacha/shop/framework/shop_infinite_scroll.h"
#include "gacha/shop/framework/shop_top_ui_base.h"
#include "gacha/shop/model/exchange_shop_product.h"
#include "gacha/shop/model/shop_utility.h"
#include "gacha/shop/shop_asset_data.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class Image;
class PointShopFilterDialog;
class PointShopSelectItemDialog;
struct Response_exchange_deal;

/// The list of one point shop.
class PointShopInfiniteScroll : public ShopInfiniteScroll<Shop::ExchangeShopItem> {
private:
    COMPONENT(PointShopInfiniteScroll, ShopInfiniteScroll<Shop::ExchangeShopItem>);
};

/// One product of a point shop: what it gives, its price, its stock and how long it is on sale.
class PointShopInfiniteScrollItem : public ShopInfiniteScrollItem<Shop::ExchangeShopItem> {
public:
    void Set(const Shop::ExchangeShopItem& p) override;
    void UpdateRemainTime();

private:
    COMPONENT(PointShopInfiniteScrollItem, ShopInfiniteScrollItem<Shop::ExchangeShopItem>);
    void OnFrame() override;

    Ref<Text> m_RemainTime;
    Ref<SceneObject> m_SoldOutRoot;
    Ref<SceneObject> m_SaleObj;
};

/// A point shop: one tab of the exchange, with the points the player owns, a filter by kind, and the way through
/// the quantity and the confirmation to an exchange.
class PointShopTop : public ShopTopUIBase {
public:
    static constexpr int MAX_SELECT_NUM = PointShopUtility::MAX_SELECT_NUM;
    using Filter = PointShopUtility::Filter;

    void SetData(int tabId, Callback<void()> onBack);

    bool isOnTransitMode(TransitMode mode) const override;
    std::string titleTextTag() const override;
    void BackKeyClose() override;

    Filter GetFilter(int tabId) const;
    void SetFilter(int tabId, Filter filter);
    Filter CurrentFilter() const { return GetFilter(m_TabId); }

    // The two calls and what is made of their answers.
    void RequestExchangeShopGetList(int tabId, Callback<void()> endCallback);
    void CreateShopList(int tabId, const Response_exchange_getlist& res);
    static const Response_exchange_getlist::ExchangeGetList*
    ParseShopList(int tabId, const std::optional<std::vector<Response_exchange_getlist::ExchangeGetList>>& entries);
    void SetShopProduct(const Response_exchange_getlist::ExchangeGetList& entry,
                        const ExchangeShopProduct::Limits& limits);
    void UpdateFilterAttr(int productAttr);
    void OnPurchase(const Shop::ExchangeShopItem& item, int purchaseNum);
    void RequestExchangeShopPurchase(int productId, int purchaseNum, Callback<void(bool)> endCallback);
    bool UpdateItemList(const std::optional<std::vector<Response_exchange_getlist::ExchangeGetList>>& entries,
                        const std::optional<ExchangeShopProduct::Limits>& limits);

    // The screen.
    void SetItemList();
    void SetExchangeShopItems(bool keepScroll);
    void SetPossessCurrency(const std::vector<Shop::ExchangeShopItem>& products);
    void UpdateEnableItemFilter();
    void OnClickItem(int id);
    void OnClickPurchase(Shop::ExchangeShopItem item);
    void OnClickFilter();
    void UpdateFilter(Filter filter);
    void OnClickDescription();
    void OnClickBack() { BackKeyClose(); }

    const ExchangeShopProduct* product() const { return m_Product.get(); }

private:
    COMPONENT(PointShopTop, ShopTopUIBase);
    void InitializeOnce();

    Ref<PointShopInfiniteScroll> m_InfiniteScroll;
    Ref<PointShopSelectItemDialog> m_SelectDialog;
    Ref<PointShopFilterDialog> m_FilterDialog;
    std::vector<Ref<PointShopExchangeIcon>> m_PossessIcons;
    Ref<Image> m_PossessBackground;
    Ref<Text> m_PossessPtText;
    Ref<Text> m_FilterText;
    Ref<SceneObject> m_FilterButton;
    /// The page's own heading, which shows the tab's name.
    Ref<Text> m_TitleText;

    int m_TabId = 0;
    std::shared_ptr<ExchangeShopProduct> m_Product;
    PointShopAssetData m_PointShopAssets;
    std::map<ItemKind, int> m_SortIndexList;
    bool _isInitialized = false;
    std::map<int, Filter> m_FilterList;
};

} // namespace drevan
