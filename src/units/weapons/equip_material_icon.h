#pragma once

#include "engine/scene/component.h"
#include "units/items/item_data.h"

namespace drevan {

class ItemCreate;
class Text;

/// One material of a weapon's level step: its picture, the count it takes and, unless simple, the count held, green
/// when there are enough and red when not.
class EquipMaterialIcon : public Component {
public:
    using ItemCallback = Callback<void(const ItemData&)>;

    void SetData(const ItemData& item, ItemCallback onClickCallback);
    /// The picture and the count it takes, without the count held.
    void SetSimpleData(const ItemData& item, ItemCallback onClickCallback);
    /// Shows or hides the slot, and answers whether it is shown.
    bool Enable(bool enabled);
    bool IsItemEnough() const { return _isEnough; }
    void OnClick();

private:
    COMPONENT(EquipMaterialIcon, Component);
    void Show(const ItemData& item, ItemCallback onClickCallback);

    Ref<ItemCreate> _itemCreate;
    Ref<Text> _requiredValueText;
    Ref<SceneObject> _possessionObj;
    Ref<Text> _possessionValueText;
    Color _enoughColor = Color(0.42f, 0.86f, 0.48f, 1);
    Color _shortColor = Color(1, 0.39f, 0.39f, 1);
    ItemData _item;
    ItemCallback _onClickCallback;
    bool _isEnough = false;
};

/// A material slot that a list row makes from a template: it shows what a step takes and is switched on and off as a
/// whole.
class EquipMaterialIconMono : public Component {
public:
    void SetSimpleData(const ItemData& item, EquipMaterialIcon::ItemCallback onClickCallback);
    void SetActive(bool active);

private:
    COMPONENT(EquipMaterialIconMono, Component);

    Ref<EquipMaterialIcon> m_Data;
};

} // namespace drevan
