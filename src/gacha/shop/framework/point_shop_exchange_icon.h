#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "units/items/item_data.h"

namespace drevan {

class ItemCreate;
class TemplateCreate;
class Text;

/// A price: the item's icon and a multiplied count, yellow on sale and red when the player owns too few.
class PointShopExchangeIcon : public Component {
public:
    NESTED_ENUM(Condition, Normal, Sale, Exhaust);

    /// The widgets of a price of several items, in order.
    struct PackingList {
        std::vector<Ref<PointShopExchangeIcon>> m_ExchangeIcons;

        void SetData(const std::vector<ItemData>& items, int selectNum, Condition condition);
        void SetData(const std::vector<ItemData>& items, Condition condition) { SetData(items, 1, condition); }
        void UpdateNum(int multiple);
        RECORD(PackingList);
    };

    Ref<ItemCreate> ItemIcon();
    void SetIcon(const ItemData& item, int multiple, Condition condition);
    void SetIcon(const ItemData& item, Condition condition) { SetIcon(item, 1, condition); }
    void SetPointRate(const ItemData& item, int multiple, Condition condition);
    void UpdatePointRate(int multiple) { SetPointRate(_item, multiple, _condition); }
    void SetActive(bool active) { object().SetActive(active); }
    void ResetIcon() { SetActive(false); }
    bool IsEnable() const { return object().active(); }
    bool HasItem() const { return _hasItem; }
    std::string countText() const;

private:
    COMPONENT(PointShopExchangeIcon, Component);

    Ref<TemplateCreate> _iconTemplate;
    Ref<ItemCreate> _itemCreate;
    Ref<Text> _captionText;
    /// The item's name, where a count alone would not say what is counted: the points the player owns.
    Ref<Text> _nameText;
    Ref<Text> _countText;
    Color _defaultColor = Color(0, 0, 0, 1);
    bool _hasDefaultColor = false;
    ItemData _item;
    bool _hasItem = false;
    Condition _condition = Condition::Normal;
};

} // namespace drevan
