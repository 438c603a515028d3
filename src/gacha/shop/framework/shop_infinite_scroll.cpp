/*
 * Makes the product icon of a shop row and switches the row's two buttons. ShopRowParts builds the
 * icon on demand and keeps it with its button, whose interactable state then decides whether a tap
 * on the product counts. The row template adds the sound and the purchase button's state.
 */
#include "gacha/shop/framework/shop_infinite_scroll.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "gacha/shop/model/shop_utility.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(ShopRowParts, FIELDS(m_ItemName, m_PurchaseButton, m_IconTemplate, m_ExchangeIcons, m_Store, m_NewObj));

// The tap callback is wired only when the icon is made; later calls return the same icon and
// ignore their argument. A failed creation is not remembered, so the next call tries again.
Ref<ItemCreate> ShopRowParts::ProductIcon(Callback<void()> onTap) {
    if (_productIcon) {
        return _productIcon;
    }
    const Ref<SceneObject> icon = m_IconTemplate->Create();
    _productIcon = icon ? icon->GetComponentInTree<ItemCreate>(Include::Inactive) : nullptr;
    if (!_productIcon) {
        return nullptr;
    }
    _productIcon->SetUnitIconMode(HomeUnitIcon::IconMode::PointShop);
    _productIcon->SetOnClickCallback([onTap](Ref<HomeUnitIcon>, auto) { onTap(); }, [onTap](auto) { onTap(); },
                                     [onTap](const ItemData&) { onTap(); }, {});
    _itemButton = _productIcon->object().GetComponent<Button>();
    if (_itemButton) {
        // A kind without a detail view is only a picture: it keeps its colours, as the products that open one do.
        ControlColors colors = _itemButton->colors();
        colors.disabled = colors.normal;
        _itemButton->SetColors(colors);
    }
    return _productIcon;
}

// Also false before the icon exists or when it has no button; OnClickItem then ignores the tap.
bool ShopRowParts::IsEnableItem() const {
    return _itemButton && _itemButton->interactable();
}

void ShopRowParts::SetItemEnable(bool enable) {
    if (_itemButton) {
        _itemButton->SetInteractable(enable);
    }
}

template <class T>
void ShopInfiniteScrollItem<T>::PlayOk() {
    Sound().PlaySeOk();
}

// Turning it on still asks IsPurchaseItem, so the button may stay disabled.
template <class T>
void ShopInfiniteScrollItem<T>::SetPurchaseOn(const Shop::ExchangeShopItem& product) {
    m_Row.m_PurchaseButton->SetInteractable(PointShopUtility::IsPurchaseItem(product));
}

template <class T>
void ShopInfiniteScrollItem<T>::SetPurchaseOff() {
    m_Row.m_PurchaseButton->SetInteractable(false);
}

// The template bodies above are visible only here, so a row for another product type needs its own
// line to link.
template class ShopInfiniteScrollItem<Shop::ExchangeShopItem>;
template class ShopInfiniteScrollItem<Shop::ItemShopItem>;

} // namespace drevan
