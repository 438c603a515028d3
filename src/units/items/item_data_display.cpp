/*
 * Finds the texts and pictures of an item and loads them into images. A switch on the kind leads
 * to a fixed key, to the global resource table or to a row of the kind's own table, and the
 * helpers turn a missing row into an empty string. GetItemSpriteName chooses the name that
 * GetItemSprite loads, while weapon materials go through GetMaterialItemSprite with its two
 * layers. Kinds with a case of their own are settled before HasItemRow decides about the rest.
 */
#include "units/items/item_data.h"

#include "assets/icons/icon_atlas_manager.h"
#include "assets/loaders/sprites.h"
#include "data/text/common_ui_key.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"

namespace drevan {

namespace {

using enum ItemKind;

/// Whether things of the kind are rows of the item table.
bool HasItemRow(ItemKind kind) {
    // The last test covers a span of ItemKind, so a kind inserted between ZoPoint and
    // AreaFightTicket counts as having an item row.
    return kind == Ticket || kind == Expendable || kind == StatusUpeer || (kind >= ZoPoint && kind <= AreaFightTicket);
}

/// Empty outside the list.
std::string Pick(int index, std::initializer_list<const char*> texts) {
    return index >= 0 && index < std::ssize(texts) ? texts.begin()[index] : "";
}

template <class Row>
std::string TextOf(const std::shared_ptr<const Row>& row, std::string Row::* key) {
    return row ? Localize((*row).*key) : "";
}

template <class Row>
std::string IconOf(const std::shared_ptr<const Row>& resource) {
    return resource ? resource->icon : "";
}

std::string GlobalIcon(ItemKind kind, int index) {
    const auto row = MasterData().globalResourceInfos.FindIf([kind](const auto& row) { return row.kind == kind; });
    return row ? row->Icon(index) : "";
}

} // namespace

std::string ItemData::GetName(ItemKind kind, int itemId) const {
    switch (kind) {
    case Unit: return Localize(MasterData().GetMasterUnitInfo(itemId)->nameTag);
    case Attachment: return TextOf(MasterData().GetAttachmentInfo(itemId), &AttachmentInfo::name);
    case Stone: return Localize("ITM_001");
    case Money: return Localize("ITM_002");
    case FriendPoint: return Localize("ITM_003");
    case Soul: return Localize("ITM_004");
    case Medal: return Localize("ITM_005");
    // Cradle ids count from 1 and the text keys run backwards: 1 gives ITM_008, 2 gives ITM_007
    // and 3 gives ITM_006.
    case Cradle: return Localize(Pick(itemId, {"", "ITM_008", "ITM_007", "ITM_006"}));
    case ChargeStone: return Localize("ITM_019");
    case Various: return name;
    default: return HasItemRow(kind) ? TextOf(MasterData().GetItemInfo(itemId), &ItemInfo::nameTag) : "";
    }
}

// Static, so the constructor can call it in its initializer list before the members are ready.
std::string ItemData::GetResourceName(ItemKind kind, int itemId) {
    switch (kind) {
    case Attachment: return IconOf(MasterData().GetAttachmentResourceInfo(itemId));
    case FriendPoint:
    case Money:
    case Stone:
    case Soul:
    case Medal: return GlobalIcon(kind, 0);
    // A cradle's id picks the icon within its row; the other global kinds use index 0.
    case Cradle: return GlobalIcon(kind, itemId);
    case Expendable:
    case Instant:
    case AreaFightTicket: return IconOf(MasterData().GetItemResourceInfo(itemId));
    default: return "";
    }
}

std::string ItemData::GetProductName() const {
    if (!IsKind(Unit)) {
        return GetName(category, id);
    }
    const auto unit = MasterData().GetMasterUnitInfo(id);
    return Format("{0} / {1}", Localize(unit->nameTag), Localize(unit->aliasTag));
}

std::string ItemData::GetCaptionName(ItemKind kind) {
    return kind == ChargeStone ? Localize("HO_GSA_22") : "";
}

std::string ItemData::GetItemExplanation() const {
    if (IsKind(Attachment)) {
        return TextOf(MasterData().GetAttachmentInfo(id), &AttachmentInfo::text);
    }
    std::string explanation;
    if (HasItemRow(category)) {
        // The returned flag is not needed here: explanation holds the item's own text even on
        // false.
        TryGetBattlePlanExplanation("\n\n", explanation);
    }
    return explanation;
}

bool ItemData::TryGetBattlePlanExplanation(std::string_view separator, std::string& explanation) const {
    const auto row = GetItemInfo();
    explanation = TextOf(row, &ItemInfo::textTag);
    const std::optional<int> abilityId = row ? row->TryGetAbilityId() : std::nullopt;
    // The ability is a row of the attachment table. With item text A, separator S, ability name N
    // and ability text T, the result is A, S, N, a line break and T.
    const auto ability = abilityId ? MasterData().GetAttachmentInfo(*abilityId) : nullptr;
    if (ability) {
        explanation.append(separator).append(Format("{0}\n{1}", Localize(ability->name), Localize(ability->text)));
    }
    return ability != nullptr;
}

std::optional<std::string> ItemData::GetItemSpriteName() const {
    using namespace CommonUIKey;
    switch (category) {
    case FriendPoint: return FRIENDPOINT_001;
    case Money:
    case Medal: return CREDIT_001;
    case Stone:
    case ChargeStone: return icon_name.empty() ? JEWELRY_001 : icon_name;
    case Cradle: return Pick(id, {"", CRADLE_001, CRADLE_002, CRADLE_003});
    // Only the last two digits count: 201 gives 1 and the stamina sprite, 302 gives 2 and
    // RECOVERY_SOUL_001, and 305 gives SOUL_001.
    case Recover: return id % 100 == 1 ? RECOVERY_STAMINA_001 : id % 100 == 2 ? RECOVERY_SOUL_001 : SOUL_001;
    case Extension:
        // The last digit picks the sprite, so 13 gives EXTENSION_FRIEND_001; digits 4 to 9 give an
        // empty name.
        return Pick(id % 10, {GASHATICKET_001, EXTENSION_CHARA_001, EXTENSION_ATTACH_001, EXTENSION_FRIEND_001});
    case EquipMaterial: return std::nullopt;
    // A shop's bundle of several items names its own picture.
    case Various: return resource;
    default: return HasItemRow(category) ? std::optional(IconOf(MasterData().GetItemResourceInfo(id))) : std::nullopt;
    }
}

bool ItemData::GetItemSprite(const Ref<Image>& image) const {
    // Needed because ItemCreate switches this image off for weapon materials and may then reuse it
    // for another item.
    image->SetEnabled(true);
    const std::optional<std::string> sprite = GetItemSpriteName();
    if (sprite && !sprite->empty()) {
        LoadItemSprite(*sprite, image);
    }
    return sprite.has_value();
}

bool ItemData::GetMaterialItemSprite(const Ref<RawImage>& main, const Ref<RawImage>& sub) const {
    main->SetEnabled(true);
    if (!IsKind(EquipMaterial)) {
        return false;
    }
    const auto row = GetItemInfo();
    const IconNames icons = row ? MasterData().GetEquipMaterialIconName(*row) : IconNames();
    // Without a second icon name, as when the row is missing, this layer goes off, so nothing from
    // an earlier material shows through.
    sub->SetEnabled(!icons.sub.empty());
    IconAtlasManager::SetEquipMaterialIcon(main, icons.main);
    if (!icons.sub.empty()) {
        IconAtlasManager::SetEquipMaterialIcon(sub, icons.sub);
    }
    return true;
}

bool ItemData::InstantSoulDialog(const std::vector<ItemData>& items, Callback<void()> callback) {
    // On false the callback is not called; on true it is left to the dialog.
    if (std::ranges::count(items, ItemInfo::InstantType::Soul, &ItemData::GetInstantType) == 0) {
        return false;
    }
    if (const auto dialog = DialogManager::CreateDialog(DialogSizeType::M)) {
        dialog->SetSize(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateCloseDialog("", Localize("HO_SHP_PVP_05"), Localize("HO_BTN_04"),
                                  [callback](auto) { callback(); });
    }
    return true;
}

bool ItemData::InstantSoulDialog(const std::vector<SeverItemData>& items, Callback<void()> callback) {
    // The conversion builds a full ItemData from each entry, so a unit missing from the master
    // data throws before any type is tested.
    return InstantSoulDialog(std::vector<ItemData>(items.begin(), items.end()), std::move(callback));
}

} // namespace drevan
