/*
 * Draws an item cell in one of three forms: with a count, without one, or with a needed count
 * against the held one. The three data setters store the item and callbacks first and then run
 * `Init`, which lays out the pictures from the stored item and clears the selection. Whatever is
 * special to a form therefore comes after `Init`. Taps and long presses later pass the stored item
 * to the stored callbacks.
 */
#include "units/items/item_icon.h"

#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"

namespace drevan {

SCHEMA(ItemIcon,
       FIELDS(_baseIconObj, _image, _frameImage, _typeImage, _materialImage, _materialSubImage, _valueObj, _valueText,
              _selectObj, _selectEmptyObj),
       OPTIONAL_FIELDS(_removeObj, _blindColor, _button), HANDLERS(OnClick, OnLongPress));

void ItemIcon::SetData(std::optional<ItemData> data, ItemCallback onClick, ItemCallback onLongPress) {
    _data = std::move(data);
    _onClick = std::move(onClick);
    _onLongPress = std::move(onLongPress);
    Init();
    if (_data) {
        // `Init` leaves this object alone when there is an item, and `SetDetailtDialogData` may
        // have hidden it earlier, so it is switched on again here.
        _valueObj->SetActive(true);
        _valueText->SetText(TextUtility::GetxNum(_data->GetNum(true)));
    }
}

void ItemIcon::SetDetailtDialogData(std::optional<ItemData> data, ItemCallback onLongPress) {
    _data = std::move(data);
    _onLongPress = std::move(onLongPress);
    _onClick = nullptr;
    Init();
    // Must follow `Init`, which switches the count object on for an empty slot.
    _valueObj->SetActive(false);
}

void ItemIcon::SetLaboData(std::optional<ItemData> data, int needItemCount, ItemCallback onClick,
                           ItemCallback onLongPress) {
    _data = std::move(data);
    _onClick = std::move(onClick);
    _onLongPress = std::move(onLongPress);
    SetColorValuePlate(IconArrayFolder::ColorValuePlate::Black);
    Init();
    if (_data) {
        const int held = _data->GetNum(true);
        // Holding exactly enough is not short: with 5 needed, 5 held picks HO_LABO_17 and leaves
        // the button usable, while 4 held picks HO_LABO_18 and greys the cell.
        const bool isShort = held < needItemCount;
        _valueObj->SetActive(true);
        _valueText->SetText(Format(Localize(isShort ? "HO_LABO_18" : "HO_LABO_17"), needItemCount, held));
        // Called in both cases, since `Init` whitens only `_image`. When enough is held, this
        // clears the grey left on the other layers by an earlier item and enables the button
        // again.
        SetMaterialBlind(isShort);
    }
}

void ItemIcon::SetColorValuePlate(IconArrayFolder::ColorValuePlate plate) {
    if (const auto image = _valueObj ? _valueObj->GetComponent<Image>() : nullptr) {
        IconArrayFolder::GetColorValuePlate(plate).PutOn(image);
    }
}

void ItemIcon::SetBlind(bool isBlind) {
    if (_button) {
        _button->SetInteractable(!isBlind);
    }
    _image->SetColor(isBlind ? _blindColor : kWhite);
}

// Tints the layers that `SetBlind` leaves alone. An equip material is drawn by the two raw images
// while `_image` is disabled, so a tint on `_image` alone would not be seen.
void ItemIcon::SetMaterialBlind(bool isBlind) {
    if (_button) {
        _button->SetInteractable(!isBlind);
    }
    const Color color = isBlind ? _blindColor : kWhite;
    _image->SetColor(color);
    if (const auto base = _baseIconObj->GetComponent<Image>()) {
        base->SetColor(color);
    }
    _frameImage->SetColor(color);
    _typeImage->SetColor(color);
    _materialImage->SetColor(color);
    _materialSubImage->SetColor(color);
}

void ItemIcon::SelectEnable(bool enabled) {
    _selectObj->SetActive(enabled);
}

void ItemIcon::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void ItemIcon::OnClick() {
    // An empty slot reports an empty item: a list's remove cell is one.
    const auto onClick = _onClick;
    // The callback may refill this icon: it runs from the local copy, and `value_or` gives it an
    // item of its own, so neither changes under it.
    onClick(_data.value_or(ItemData()));
}

// Unlike a tap, a long press on an empty slot does nothing.
void ItemIcon::OnLongPress() {
    if (_data) {
        const auto onLongPress = _onLongPress;
        onLongPress(*_data);
    }
}

void ItemIcon::Init() {
    if (!_button) {
        _button = object().GetComponent<Button>();
    }
    _image->object().SetActive(_data.has_value());
    _image->SetColor(kWhite);
    if (!_data) {
        _image->SetEnabled(false);
        _valueObj->SetActive(true);
        _valueText->SetText("");
        _materialImage->SetEnabled(false);
        _materialSubImage->SetEnabled(false);
        _baseIconObj->SetActive(false);
        _frameImage->object().SetActive(false);
        _typeImage->object().SetActive(false);
    } else {
        const bool isMaterial = _data->IsKind(ItemKind::EquipMaterial);
        if (isMaterial) {
            _image->SetEnabled(false);
            _data->GetMaterialItemSprite(_materialImage, _materialSubImage);
        } else {
            _materialImage->SetEnabled(false);
            _materialSubImage->SetEnabled(false);
            _data->GetItemSprite(_image);
        }
        const bool framed = _data->IsFrameEnable();
        _baseIconObj->SetActive(framed);
        _frameImage->object().SetActive(framed);
        if (framed) {
            IconArrayFolder::GetFrameSprite(_data->rarity).PutOn(_frameImage);
        }
        _typeImage->object().SetActive(isMaterial);
        if (isMaterial) {
            IconArrayFolder::GetTypeSprite(_data->GetEquipMaterialAttribute()).PutOn(_typeImage);
        }
    }
    _selectEmptyObj->SetActive(!_data);
    // Each refill clears the selection, so `SelectEnable` has to be called after the data setter.
    _selectObj->SetActive(false);
    SafeActive(_removeObj, !_data);
}

} // namespace drevan
