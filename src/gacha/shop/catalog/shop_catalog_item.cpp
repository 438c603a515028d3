/*
 * Fills one product row and, on a tap, hands its product to the callback given with the data,
 * provided the gateway is ready and the button is enabled.
 */
#include "gacha/shop/catalog/shop_catalog_item.h"

#include "api/gateway.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(ShopCatalogItem, FIELDS(_button),
       OPTIONAL_FIELDS(_nameText, _priceText, _countText, _iconTemplate, _itemCreate, _timelimit),
       HANDLERS(OnClickBuyButton));

void ShopCatalogItem::SetData(const ShopItemData& data, Callback<void(ShopItemData)> onClick) {
    _data = data;
    _onClick = std::move(onClick);
    if (_nameText) {
        _nameText->SetText(data.shopItem.name);
    }
    // Other currencies leave the price text as it was.
    if (_priceText && data.currency == 2) {
        _priceText->SetText(Localize("HO_SHP_41", Localize("ITM_001"), data.price));
    }
    if (_countText) {
        // The PvP top's "HO_PVP_06" reads the amount as medals; a product's amount is a plain quantity.
        _countText->SetText(Localize("HO_PVP_06_QTY", data.shopItem.num));
    }
    // The icon is created once and kept, because rows are reused for new products. The search
    // includes inactive objects, so a hidden icon is found too.
    if (!_itemCreate && _iconTemplate) {
        if (const Ref<SceneObject> icon = _iconTemplate->Create()) {
            _itemCreate = icon->GetComponentInTree<ItemCreate>(Include::Inactive);
        }
    }
    if (_itemCreate) {
        _itemCreate->SetData(data.shopItem, false);
    }
    _button->SetInteractable(true);
    if (_timelimit) {
        _timelimit->SetActive(true);
    }
}

void ShopCatalogItem::OnClickBuyButton() {
    // Checked here because OnEndPress also arrives without passing through the button.
    if (QvApi::gatewayStatus() != QvApi::GatewayStat::ready || !_button->interactable()) {
        return;
    }
    // Copied first, so the callback survives if its own work refills this row.
    if (const auto onClick = _onClick) {
        onClick(_data);
    }
}

void ShopCatalogItem::OnEndPress() {
    Super::OnEndPress();
    OnClickBuyButton();
}

} // namespace drevan
