/*
 * Draws a price as an icon with a count, and fills a row of such prices from a list of items.
 * SetIcon stores the item and the condition and draws the count through SetPointRate;
 * UpdatePointRate redraws it from those stored values, so a new amount needs only its multiple. A
 * packing list therefore gets SetData first and UpdateNum for later changes of amount.
 */
#include "gacha/shop/framework/point_shop_exchange_icon.h"

#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(PointShopExchangeIcon, FIELDS(_countText), OPTIONAL_FIELDS(_iconTemplate, _itemCreate, _captionText, _nameText));
SCHEMA(PointShopExchangeIcon::PackingList, FIELDS(m_ExchangeIcons));

// An icon that is already set is used as it is; otherwise the template makes one. The result can
// be null, which SetIcon accepts.
Ref<ItemCreate> PointShopExchangeIcon::ItemIcon() {
    if (!_itemCreate && _iconTemplate) {
        if (const Ref<SceneObject> icon = _iconTemplate->Create()) {
            _itemCreate = icon->GetComponentInTree<ItemCreate>(Include::Inactive);
        }
    }
    return _itemCreate;
}

void PointShopExchangeIcon::SetIcon(const ItemData& item, int multiple, Condition condition) {
    _item = item;
    _hasItem = true;
    _condition = condition;
    SetActive(true);
    if (const Ref<ItemCreate> icon = ItemIcon()) {
        icon->SetData(item, false);
    }
    if (_captionText) {
        _captionText->SetText(ItemData::GetCaptionName(item.category));
    }
    if (_nameText) {
        _nameText->SetText(item.GetName(item.category, item.id));
    }
    SetPointRate(item, multiple, condition);
}

void PointShopExchangeIcon::SetPointRate(const ItemData& item, int multiple, Condition condition) {
    // The text's own colour is read before the first change to it, and later calls restore that
    // one.
    if (!_hasDefaultColor) {
        _defaultColor = _countText->color();
        _hasDefaultColor = true;
    }
    _countText->SetColor(_defaultColor);
    const int n = multiple * item.num;
    switch (condition) {
    case Condition::Normal: _countText->SetText(TextUtility::GetxNum(n)); break;
    case Condition::Sale: _countText->SetText(TextUtility::GetxNumColorTag(n, "yellow")); break;
    case Condition::Exhaust: _countText->SetText(TextUtility::GetxNumColorTag(n, "red")); break;
    }
}

std::string PointShopExchangeIcon::countText() const {
    return _countText->text();
}

void PointShopExchangeIcon::PackingList::SetData(const std::vector<ItemData>& items, int selectNum,
                                                 Condition condition) {
    // Runs over the widgets, not the items: with 3 widgets and 2 items the third is hidden, and
    // items beyond the last widget are not shown.
    for (size_t i = 0; i < m_ExchangeIcons.size(); ++i) {
        if (i < items.size()) {
            m_ExchangeIcons[i]->SetIcon(items[i], selectNum, condition);
        } else {
            m_ExchangeIcons[i]->ResetIcon();
        }
    }
}

void PointShopExchangeIcon::PackingList::UpdateNum(int multiple) {
    for (const Ref<PointShopExchangeIcon>& icon : m_ExchangeIcons) {
        // ResetIcon hides a widget but leaves its old item in place, so HasItem alone would also
        // redraw hidden prices.
        if (icon->IsEnable() && icon->HasItem()) {
            icon->UpdatePointRate(multiple);
        }
    }
}

} // namespace drevan
