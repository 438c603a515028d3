#pragma once

#include "gacha/shop/framework/point_shop_exchange_icon.h"
#include "gacha/shop/model/shop_item.h"
#include "ui/lists/infinite_scroll_ex.h"

namespace drevan {

class Button;
class TemplateCreate;
class Text;

/// The recycled product list of both shops: its rows slide in after each fill, the first time after a pause, and
/// it scrolls again once the last of them is in.
template <class T>
using ShopInfiniteScroll = InfiniteScrollEx<T>;

/// What every product row shows, and the icon it makes once.
struct ShopRowParts {
    Ref<Text> m_ItemName;
    Ref<Button> m_PurchaseButton;
    Ref<TemplateCreate> m_IconTemplate;
    PointShopExchangeIcon::PackingList m_ExchangeIcons;
    Ref<Text> m_Store;
    Ref<SceneObject> m_NewObj;

    /// The icon, made on first use; a tap or long press on it calls `onTap`.
    Ref<ItemCreate> ProductIcon(Callback<void()> onTap);
    bool IsEnableItem() const;
    void SetItemEnable(bool enable);

    Ref<ItemCreate> _productIcon;
    Ref<Button> _itemButton;
    RECORD(ShopRowParts);
};

/// A product row. `Set` fills it from the product; the row's buttons call `OnClickPurchase` and `OnClickItem`.
template <class T>
class ShopInfiniteScrollItem : public InfiniteScrollItem<T> {
public:
    void UpdateContent(const T& data, Callback<void(int)> onClick, Callback<void(T)> onClickData) override {
        InfiniteScrollItem<T>::UpdateContent(data, onClick, onClickData);
        _onClickItem = std::move(onClick);
        _onClickPurchase = std::move(onClickData);
        Set(data);
    }
    virtual void Set(const T& data) = 0;

    Ref<ItemCreate> ProductIcon() {
        return m_Row.ProductIcon(this->Bind([this] { OnClickItem(); }));
    }
    void SetPurchaseOn(const Shop::ExchangeShopItem& product);
    void SetPurchaseOff();
    bool IsEnableItem() const { return m_Row.IsEnableItem(); }

    void OnClickPurchase() {
        PlayOk();
        if (const auto onClick = _onClickPurchase) {
            onClick(this->Data);
        }
    }
    void OnClickItem() {
        if (!IsEnableItem()) {
            return;
        }
        PlayOk();
        if (const auto onClick = _onClickItem) {
            onClick(this->Data.exchangeItemId);
        }
    }

protected:
    static void PlayOk();

    ShopRowParts m_Row;
    Callback<void(int)> _onClickItem;
    Callback<void(T)> _onClickPurchase;
};

} // namespace drevan
