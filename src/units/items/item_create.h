/*
 * Declares a component that holds one item and the references needed to draw it in one of three
 * ways, with at most one root active at a time. Callbacks for units must be set before the item,
 * as they are passed to the unit icon while it is drawn; those for items and attachments are read
 * at the press and can be set at any time before it.
 */
#pragma once

#include "units/icons/home_unit_icon.h"
#include "units/items/item_data.h"

namespace drevan {

class AttachmentData;
class Image;
class RawImage;
class Text;

/// Draws any counted thing: a unit's icon, an attachment's icon or an item's picture in its frame. Screens put an
/// `ItemData` into it and never draw an item themselves.
class ItemCreate : public Component {
public:
    using ItemCallback = Callback<void(const ItemData&)>;
    using AttachmentCallback = Callback<void(std::shared_ptr<AttachmentData>)>;

    void SetData(const ItemData& item, bool isNew);
    /// The same without the frame and base plate of framed items.
    void SetNotFrameData(const ItemData& item);
    void ChangeItemFrame(bool isActive);
    // Leaves the new marker off and the rarity frame on; SetData and SetNotFrameData build on that
    // state.
    void Init(const ItemData& item);

    void SetUnitIconMode(HomeUnitIcon::IconMode mode) { _unitIconMode = mode; }
    void SetOnClickUnit(HomeUnitIcon::ClickCallback callback) { _onClickUnit = std::move(callback); }
    void SetOnLongPressUnit(HomeUnitIcon::UnitCallback callback) { _onLongPressUnit = std::move(callback); }
    void SetOnPressItem(ItemCallback callback) { _onPressItem = std::move(callback); }
    void SetOnPressAttachment(AttachmentCallback callback) { _onPressAttachment = std::move(callback); }
    // Overwrites all four callbacks, so an empty argument removes the one set before.
    void SetOnClickCallback(HomeUnitIcon::ClickCallback onUnit, HomeUnitIcon::UnitCallback onLongUnit,
                            ItemCallback onItem, AttachmentCallback onAttachment);
    // Refers to the stored item, so its contents change with the next Init.
    const ItemData& GetItemData() const { return _item; }

    void OnItem();

private:
    COMPONENT(ItemCreate, Component);
    void InitUnit();
    void InitAttachment();
    void InitFramedItem();
    void InitEquipMaterial();
    void InitPlainItem();
    void ShowRarityFrame();
    void EnableMaterialImages(bool enabled);

    Ref<SceneObject> _itemObj;
    Ref<SceneObject> _itemBaseObj;
    Ref<Image> _itemImage;
    Ref<Image> _itemFrameImage;
    // Used with _materialSubImage and _materialTypeImage for EquipMaterial only; the other item
    // kinds switch all three off and use _itemImage.
    Ref<RawImage> _materialImage;
    Ref<RawImage> _materialSubImage;
    Ref<Image> _materialTypeImage;

    Ref<SceneObject> _unitObj;
    Ref<HomeUnitIcon> _unitIcon;

    Ref<SceneObject> _attachmentObj;
    Ref<RawImage> _attachmentImage;
    Ref<Image> _attachmentUniqueImage;
    Ref<Image> _attachmentFrameImage;
    Ref<Image> _groupFrameImage;
    Ref<RawImage> _groupIconImage;
    Ref<Text> _attachmentvalueText;
    Ref<SceneObject> _attachmentNewObj;
    Ref<Image> _attachmentBaseImage;

    ItemData _item;
    HomeUnitIcon::IconMode _unitIconMode = HomeUnitIcon::IconMode::Reward;
    HomeUnitIcon::ClickCallback _onClickUnit;
    HomeUnitIcon::UnitCallback _onLongPressUnit;
    ItemCallback _onPressItem;
    AttachmentCallback _onPressAttachment;
};

} // namespace drevan
