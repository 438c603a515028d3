/*
 * Answers questions about an item from its kind, its id and the master tables. The constructor
 * fills in name, resource and rarity once, while the getters look their row up on each call.
 * Numeric parameters are read through Parameter, which yields nothing for a different kind, a
 * missing row or an absent value, so each caller supplies its own neutral result. The kind tests
 * are fixed lists, to which a new kind must be added by hand.
 */
#include "units/items/item_data.h"

#include "shell/shared_objects_player.h"
#include "units/attachments/attachment_data.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

using enum ItemKind;

bool IsAmong(ItemKind kind, std::initializer_list<ItemKind> kinds) {
    return std::ranges::count(kinds, kind) > 0;
}

} // namespace

ItemData::ItemData(ItemKind category, int id, int num, int level)
    : id(id), resource(GetResourceName(category, id)), num(num), category(category), level(level) {
    // For Various, GetName returns this still empty `name`, so such an item starts unnamed. An
    // unknown unit throws here; IsKnown is static and can be asked before constructing.
    name = GetName(category, id);
    if (const auto row = GetItemInfo()) {
        rarity = row->rarity;
    }
}

std::shared_ptr<const ItemInfo> ItemData::GetItemInfo() const {
    return MasterData().GetItemInfo(id);
}

std::shared_ptr<CharaParam> ItemData::GetCharaParam() const {
    return IsKind(Unit) ? std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewUnit(id, level, MasterData()))
                        : nullptr;
}

std::shared_ptr<AttachmentData> ItemData::GetAttachment() const {
    return std::make_shared<AttachmentData>(MasterData().GetAttachmentInfo(id));
}

std::optional<int> ItemData::Parameter(ItemKind kind, int place) const {
    const auto row = IsKind(kind) ? GetItemInfo() : nullptr;
    return row ? row->Parameter(place) : std::nullopt;
}

std::shared_ptr<const StatusUpperInfo> ItemData::GetStatusUpper() const {
    // The parameter at place 0 is the id of a StatusUpperInfo row, not the data itself, so a
    // second lookup follows.
    const std::optional<int> rowId = Parameter(StatusUpeer, int(ItemParamDigit::StatusUpperAttachment));
    return rowId ? MasterData().GetStatusUpperInfo(*rowId) : nullptr;
}

int ItemData::GetStatusUpperCost() const {
    return Parameter(StatusUpeer, int(ItemParamDigit::StatusUpperCost)).value_or(0);
}

int ItemData::GetPromotorValue() const {
    // Only ResonanceMaterial rows are read; an item of kind Promotor gives 0.
    return Parameter(ResonanceMaterial, int(ItemInfo::ResonanceMaterialArg::Additional)).value_or(0);
}

int ItemData::GetBuildupMaterialExp() const {
    return Parameter(BuildupMaterial, 0).value_or(0);
}

UnitAttribute ItemData::GetEquipMaterialAttribute() const {
    const auto row = GetItemInfo();
    // Strength is also the answer without a row or an attribute, so it does not prove that the
    // item has one.
    return (row ? row->TryGetAttribute() : std::nullopt).value_or(UnitAttribute::Strength);
}

ItemInfo::EquipMaterialType ItemData::GetEquipMaterialType() const {
    const auto row = GetItemInfo();
    return (row ? row->TryGetEquipMaterialType() : std::nullopt).value_or(ItemInfo::EquipMaterialType::Invalid);
}

ItemInfo::InstantType ItemData::GetInstantType() const {
    return ItemInfo::InstantType(Parameter(Instant, int(ItemInfo::InstantArg::Type)).value_or(0));
}

int ItemData::GetInstantValue() const {
    return Parameter(Instant, int(ItemInfo::InstantArg::Effect)).value_or(0);
}

int ItemData::GetNum(bool isClampMaxDisplay) const {
    return isClampMaxDisplay ? PlayerHub().GetMaxDisplayValue(category, num) : num;
}

bool ItemData::IsFrameEnable(ItemKind kind) {
    return IsAmong(kind, {Unit, Attachment, Expendable, StatusUpeer, EquipMaterial, Promotor, BuildupMaterial});
}

bool ItemData::IsNonFrameItem(ItemKind kind) {
    // Not the opposite of IsFrameEnable: Recover, Extension, Instant and Various are on neither
    // list, so both tests give false for them.
    return IsAmong(kind,
                   {FriendPoint, Money, Stone, Soul, Ticket, Cradle, Medal, ChargeStone, ZoPoint, ResonanceMaterial,
                    CradleAppearanceRate, CradleOpenRate, BattlePlanMaterial, AreaFightTicket});
}

bool ItemData::IsKnown(ItemKind kind, int64_t id) {
    // Both lookups are compared with null, so an unknown unit answers false here, where
    // GetMasterUnitInfo would throw.
    switch (kind) {
    case Unit: return MasterData().masterUnitInfos.Find(id) != nullptr;
    case Attachment: return MasterData().GetAttachmentInfo(id) != nullptr;
    default: return true;
    }
}

bool ItemData::IsPresentBoxItemFilterTarget(ItemKind kind) {
    return IsAmong(kind, {FriendPoint, Soul, Ticket, Cradle, Medal, Expendable, StatusUpeer, ZoPoint, ResonanceMaterial,
                          BattlePlanMaterial, Promotor, BuildupMaterial, AreaFightTicket});
}

bool ItemData::IsCircleFrameItem() const {
    return IsKind(Unit) && MasterData().GetMasterUnitInfo(id)->IsOrder();
}

bool ItemData::IsDispItemPossess() const {
    // Kinds outside DispItemList always answer true. For a listed kind the row decides, and
    // without a row the answer is false.
    if (std::ranges::count(ItemInfo::DispItemList, category) == 0) {
        return true;
    }
    const auto row = GetItemInfo();
    return row && row->isPicture;
}

// Gives 1 to kinds without a case, 2 to Promotor, 3 to Unit and 4 to EquipMaterial, so no item
// keeps the default 0 after the call.
void ItemData::SetOrderRewardSortCategry() {
    switch (category) {
    case Unit: sortIndex = int(OrderRewardIndex::Unit); break;
    case Promotor: sortIndex = int(OrderRewardIndex::Promoter); break;
    case EquipMaterial: sortIndex = int(OrderRewardIndex::EquipMaterial); break;
    default: sortIndex = int(OrderRewardIndex::Other);
    }
}

SCHEMA(ApplyItemEffect, FIELDS(category, itemId));

} // namespace drevan
