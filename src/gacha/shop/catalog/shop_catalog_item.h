/*
 * Declares a row that keeps its own copy of a product and leaves the purchase to its callback.
 */
#pragma once

#include "gacha/shop/model/shop_catalog_list.h"
#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class Button;
class ItemCreate;
class TemplateCreate;
class Text;

/// One product of the stone catalog. A tap anywhere on it buys.
class ShopCatalogItem : public ScrollManagerItem {
public:
    void SetData(const ShopItemData& data, Callback<void(ShopItemData)> onClick);
    const ShopItemData& shopData() const { return _data; }

    void OnClickBuyButton();
    // Ends in OnClickBuyButton, so both ways of tapping share its checks.
    void OnEndPress() override;

private:
    COMPONENT(ShopCatalogItem, ScrollManagerItem);

    Ref<Text> _nameText;
    Ref<Text> _priceText;
    Ref<Text> _countText;
    Ref<TemplateCreate> _iconTemplate;
    // Either assigned beforehand or created from _iconTemplate on the first SetData.
    Ref<ItemCreate> _itemCreate;
    Ref<Button> _button;
    Ref<SceneObject> _timelimit;
    ShopItemData _data;
    Callback<void(ShopItemData)> _onClick;
};

} // namespace drevan
