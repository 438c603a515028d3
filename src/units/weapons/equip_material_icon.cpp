/*
 * Fills a material slot with an item and its counts, and passes a press on to the callback of
 * whoever filled it. Both ways of filling share one step that stores the item and callback and
 * draws the needed count; they differ in whether the player's stock is looked up. The wrapper at
 * the end forwards to an inner icon.
 */
#include "units/weapons/equip_material_icon.h"

#include "engine/scene/objects.h"
#include "engine/ui/text.h"
#include "units/items/item_create.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(EquipMaterialIcon, FIELDS(_itemCreate, _requiredValueText),
       OPTIONAL_FIELDS(_possessionObj, _possessionValueText, _enoughColor, _shortColor), HANDLERS(OnClick));
SCHEMA(EquipMaterialIconMono, FIELDS(m_Data));

void EquipMaterialIcon::Show(const ItemData& item, ItemCallback onClickCallback) {
    _item = item;
    _onClickCallback = std::move(onClickCallback);
    _itemCreate->SetData(item, false);
    // The press goes through OnClick, which hands over the stored item, so the argument is not
    // needed.
    _itemCreate->SetOnPressItem(Bind([this](const ItemData&) { OnClick(); }));
    _requiredValueText->SetText("×" + std::to_string(item.num));
}

void EquipMaterialIcon::SetData(const ItemData& item, ItemCallback onClickCallback) {
    Show(item, std::move(onClickCallback));
    const ItemData* held = Player().GetItemFromId(item.id);
    // An item the player does not hold counts as 0. Holding exactly the needed number is enough: 5
    // held for 5 needed reads as enough.
    const int count = held ? held->GetNum(true) : 0;
    // By the count as shown, as the mix alert counts it, so that the two never disagree about a step.
    _isEnough = count >= item.num;
    SafeActive(_possessionObj, true);
    if (_possessionValueText) {
        _possessionValueText->SetText(std::to_string(count));
        _possessionValueText->SetColor(_isEnough ? _enoughColor : _shortColor);
    }
    _requiredValueText->SetColor(_isEnough ? _enoughColor : _shortColor);
}

void EquipMaterialIcon::SetSimpleData(const ItemData& item, ItemCallback onClickCallback) {
    Show(item, std::move(onClickCallback));
    // No stock is looked up here, so IsItemEnough answers true whatever the player holds.
    _isEnough = true;
    SafeActive(_possessionObj, false);
}

bool EquipMaterialIcon::Enable(bool enabled) {
    object().SetActive(enabled);
    return enabled;
}

void EquipMaterialIcon::OnClick() {
    // Runs a copy, because the callback may fill this icon again and so replace the stored one
    // while it is still running.
    const auto action = _onClickCallback;
    action(_item);
}

void EquipMaterialIconMono::SetSimpleData(const ItemData& item, EquipMaterialIcon::ItemCallback onClickCallback) {
    m_Data->SetSimpleData(item, std::move(onClickCallback));
}

void EquipMaterialIconMono::SetActive(bool active) {
    object().SetActive(active);
    m_Data->Enable(active);
}

} // namespace drevan
