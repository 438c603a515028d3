#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_data.h"

namespace drevan {

class Button;
class Image;
class RawImage;
class Text;

/// An item as a list cell: its picture in its frame, its count, selection marks and a greyed state. Without an item it
/// is an empty slot.
class ItemIcon : public ScrollManagerItem {
public:
    using ItemCallback = Callback<void(const ItemData&)>;
    static constexpr int MAX_SELECT_NUM = 99;

    void SetData(std::optional<ItemData> data, ItemCallback onClick, ItemCallback onLongPress);
    /// Without a count and without a tap.
    void SetDetailtDialogData(std::optional<ItemData> data, ItemCallback onLongPress);
    /// With the count that a laboratory slot needs against the count held, greyed when too few are held.
    void SetLaboData(std::optional<ItemData> data, int needItemCount, ItemCallback onClick, ItemCallback onLongPress);
    void SetColorValuePlate(IconArrayFolder::ColorValuePlate plate);
    void SetBlind(bool isBlind);
    void SetMaterialBlind(bool isBlind);
    void SelectEnable(bool enabled);
    void SetInteractable(bool interactable);
    const std::optional<ItemData>& data() const { return _data; }

    void OnClick();
    void OnLongPress();

private:
    COMPONENT(ItemIcon, ScrollManagerItem);
    void Init();

    Ref<SceneObject> _baseIconObj;
    Ref<Image> _image;
    Ref<Image> _frameImage;
    Ref<Image> _typeImage;
    Ref<RawImage> _materialImage;
    Ref<RawImage> _materialSubImage;
    Ref<SceneObject> _valueObj;
    Ref<Text> _valueText;
    Ref<SceneObject> _selectObj;
    Ref<SceneObject> _selectEmptyObj;
    Ref<SceneObject> _removeObj;
    Color _blindColor = Color(0.45f, 0.47f, 0.55f, 1);
    Ref<Button> _button;

    std::optional<ItemData> _data;
    ItemCallback _onClick;
    ItemCallback _onLongPress;
};

} // namespace drevan
