/*
 * Turns an ItemData into what a reusable cell shows. Init stores the item, hides the unit,
 * attachment and item roots, then shows and fills the one that suits the kind; SetData and
 * SetNotFrameData run it first and adjust the new marker or the frame afterwards. A cell can be
 * filled again with another kind, so the item paths also switch off picture layers that an earlier
 * item may have left on. OnItem reads the stored item, so a press reports what Init was given
 * last.
 */
#include "units/items/item_create.h"

#include "assets/icons/icon_atlas_manager.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

// The references are optional, so a layout can omit any part; that is why the code below tests a
// reference before dereferencing it.
SCHEMA(ItemCreate,
       OPTIONAL_FIELDS(_itemObj, _itemBaseObj, _itemImage, _itemFrameImage, _materialImage, _materialSubImage,
                       _materialTypeImage, _unitObj, _unitIcon, _attachmentObj, _attachmentImage,
                       _attachmentUniqueImage, _attachmentFrameImage, _groupFrameImage, _groupIconImage,
                       _attachmentvalueText, _attachmentNewObj, _attachmentBaseImage, _unitIconMode),
       HANDLERS(OnItem));

namespace {

using enum ItemKind;

/// The kinds whose picture stands on a base plate in a frame of their rarity.
bool IsFramedKind(ItemKind kind) {
    // These are the kinds that Init sends on to ShowRarityFrame, through InitFramedItem or
    // InitEquipMaterial. Keep the two in step, or ChangeItemFrame will miss a frame.
    return kind == Expendable || kind == StatusUpeer || kind == EquipMaterial || kind == Promotor ||
           kind == BuildupMaterial;
}

template <class T>
void SafeEnable(const Ref<T>& target, bool enabled) {
    if (target) {
        target->SetEnabled(enabled);
    }
}

} // namespace

// The marker must be set after Init, because InitUnit and InitAttachment switch it off. Other
// kinds ignore isNew.
void ItemCreate::SetData(const ItemData& item, bool isNew) {
    Init(item);
    if (item.IsKind(Attachment)) {
        SafeActive(_attachmentNewObj, isNew);
    } else if (item.IsKind(Unit) && _unitIcon) {
        _unitIcon->SetNewObj(isNew);
    }
}

// The order matters: ShowRarityFrame inside Init would turn the frame on again.
void ItemCreate::SetNotFrameData(const ItemData& item) {
    Init(item);
    ChangeItemFrame(false);
}

// Judges by the stored item, so it needs an earlier Init. For a kind without a frame it does
// nothing, even with true, so a plain item gains none.
void ItemCreate::ChangeItemFrame(bool isActive) {
    if (IsFramedKind(_item.category)) {
        SafeActive(_itemFrameImage, isActive);
        SafeActive(_itemBaseObj, isActive);
    }
}

void ItemCreate::SetOnClickCallback(HomeUnitIcon::ClickCallback onUnit, HomeUnitIcon::UnitCallback onLongUnit,
                                    ItemCallback onItem, AttachmentCallback onAttachment) {
    _onClickUnit = std::move(onUnit);
    _onLongPressUnit = std::move(onLongUnit);
    _onPressItem = std::move(onItem);
    _onPressAttachment = std::move(onAttachment);
}

void ItemCreate::OnItem() {
    if (_item.IsKind(Attachment)) {
        if (_onPressAttachment) {
            // A local copy is called, so a handler that replaces the stored callback does not
            // destroy the one still running.
            const auto onPress = _onPressAttachment;
            onPress(std::make_shared<AttachmentData>(MasterData().GetAttachmentInfo(_item.id)));
        }
        return;
    }
    const auto onPress = _onPressItem;
    onPress(_item);
}

void ItemCreate::Init(const ItemData& item) {
    _item = item;
    SafeActive(_itemObj, false);
    SafeActive(_unitObj, false);
    SafeActive(_attachmentObj, false);
    switch (item.category) {
    case Unit: InitUnit(); break;
    case Attachment: InitAttachment(); break;
    // Soul keeps all three roots hidden, whatever its number, instead of reaching the range test
    // below.
    case Soul: break;
    case Expendable:
    case StatusUpeer:
    case Promotor:
    case BuildupMaterial: InitFramedItem(); break;
    case EquipMaterial: InitEquipMaterial(); break;
    default:
        // Relies on the order of ItemKind: kinds from FriendPoint to Various without a case above
        // are drawn plain, and a value outside that range leaves the cell blank.
        if (int(item.category) >= int(FriendPoint) && int(item.category) <= int(Various)) {
            InitPlainItem();
        }
        break;
    }
}

void ItemCreate::InitUnit() {
    SafeActive(_unitObj, true);
    // An unknown unit throws here, as every lookup of a unit does.
    MasterData().GetMasterUnitInfo(_item.id);
    if (!_unitIcon) {
        return;
    }
    // The mode and both callbacks are read only here; after changing one, run Init again to bring
    // it to the icon.
    _unitIcon->SetData(_item.GetCharaParam(), _onClickUnit, _onLongPressUnit, false, false, _unitIconMode);
    _unitIcon->SetNewObj(false);
}

void ItemCreate::InitAttachment() {
    SafeActive(_attachmentObj, true);
    const auto row = MasterData().GetAttachmentInfo(_item.id);
    if (!row) {
        return;
    }
    const IconNames icons = MasterData().GetAttachmentIconName(*row);
    if (_attachmentImage) {
        IconAtlasManager::SetAttachmentIcon(_attachmentImage, icons.main);
    }
    const Rarity rarity = Rarity(row->rarity);
    if (row->IsInvasionBoost()) {
        SafeActive(_attachmentFrameImage, false);
        SafeActive(_attachmentBaseImage, false);
    } else {
        SafeActive(_attachmentFrameImage, true);
        if (_attachmentFrameImage) {
            IconArrayFolder::GetFrameSprite(rarity).PutOn(_attachmentFrameImage);
        }
    }
    // A group is known only by its second icon name. When that is empty, frame and icon are both
    // hidden, so neither remains from an earlier attachment.
    const bool hasGroup = !icons.sub.empty();
    SafeActive(_groupFrameImage, hasGroup);
    SafeActive(_groupIconImage, hasGroup);
    if (hasGroup) {
        if (_groupFrameImage) {
            IconArrayFolder::GetAttachmentGroupFrameIconSprite(rarity).PutOn(_groupFrameImage);
        }
        if (_groupIconImage) {
            IconAtlasManager::SetAttachmentIcon(_groupIconImage, icons.sub);
        }
    }
    SafeActive(_attachmentUniqueImage, false);
    const std::string value = AttachmentIcon::GetValue(AttachmentData(row));
    SafeActive(_attachmentvalueText, !value.empty());
    if (_attachmentvalueText && !value.empty()) {
        _attachmentvalueText->SetText(value);
    }
    SafeActive(_attachmentNewObj, false);
}

void ItemCreate::InitFramedItem() {
    SafeActive(_itemObj, true);
    // Clears the layers that InitEquipMaterial may have left on; GetItemSprite then enables the
    // single picture again.
    EnableMaterialImages(false);
    if (_itemImage) {
        _item.GetItemSprite(_itemImage);
    }
    ShowRarityFrame();
}

// The icon is built from two raw layers and a type image instead of _itemImage.
// GetMaterialItemSprite enables the main layer itself, and the second one only when there is an
// icon for it.
void ItemCreate::InitEquipMaterial() {
    SafeActive(_itemObj, true);
    SafeEnable(_itemImage, false);
    if (_materialTypeImage) {
        _materialTypeImage->SetEnabled(true);
        IconArrayFolder::GetTypeSprite(_item.GetEquipMaterialAttribute()).PutOn(_materialTypeImage);
    }
    if (_materialImage && _materialSubImage) {
        _item.GetMaterialItemSprite(_materialImage, _materialSubImage);
    }
    ShowRarityFrame();
}

void ItemCreate::InitPlainItem() {
    SafeActive(_itemObj, true);
    EnableMaterialImages(false);
    if (_itemImage) {
        _item.GetItemSprite(_itemImage);
    }
    SafeActive(_itemFrameImage, false);
    SafeActive(_itemBaseObj, false);
}

void ItemCreate::ShowRarityFrame() {
    SafeActive(_itemBaseObj, true);
    SafeActive(_itemFrameImage, true);
    if (_itemFrameImage) {
        IconArrayFolder::GetFrameSprite(_item.rarity).PutOn(_itemFrameImage);
    }
}

void ItemCreate::EnableMaterialImages(bool enabled) {
    SafeEnable(_materialImage, enabled);
    SafeEnable(_materialSubImage, enabled);
    SafeEnable(_materialTypeImage, enabled);
}

} // namespace drevan
