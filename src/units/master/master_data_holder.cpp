/*
 * Answers lookups on the decoded tables and loaded documents. A lookup for a unit or its resources
 * throws on an unknown id, while weapons and weapon mappings fall back to the first entry and
 * icons to empty names. Icon lookups chain several tables, from the specific resource row to the
 * icon of its group or family. Nothing here loads data, so before `LoadMasterTables` has run the
 * tables are empty and the documents are the blank ones from the constructor.
 */
#include "units/master/master_data_holder.h"

#include "assets/loaders/card_trimming.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_info.h"
#include "units/items/item_info.h"
#include "units/master/master_unit_info.h"
#include "units/master/model_mappings.h"
#include "units/master/player_unit_info.h"
#include "units/master/runtime_asset_data.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

std::shared_ptr<const MasterUnitInfo> MasterDataHolder::GetMasterUnitInfo(int id) const {
    if (auto row = masterUnitInfos.Find(id)) {
        return row;
    }
    throw Fault(fmt::format("ID {} に該当するユニットデータは存在しません。", id));
}

std::shared_ptr<const MasterUnitResourceInfo> MasterDataHolder::GetMasterUnitResourceInfo(int id) const {
    if (auto row = unitResourceInfos.Find(id)) {
        return row;
    }
    throw Fault(fmt::format("ID {} に該当するユニットリソースデータは存在しません。", id));
}

std::shared_ptr<const MasterUnitResourceInfo>
MasterDataHolder::GetMasterUnitResourceInfo(const MasterUnitInfo& unit) const {
    return GetMasterUnitResourceInfo(unit.resId);
}

// Two lookups in a row, player unit to master unit to resource; a miss in either throws, each with
// its own message.
std::shared_ptr<const MasterUnitResourceInfo>
MasterDataHolder::GetMasterUnitResourceInfo(const PlayerUnitInfo& unit) const {
    return GetMasterUnitResourceInfo(*GetMasterUnitInfo(unit.unitId));
}

WeaponParam MasterDataHolder::GetWeaponParam(int weaponId) const {
    const auto found = _weaponParamDic.find(weaponId);
    // The fallback itself needs a first weapon: `at(0)` throws when no weapons have been decoded.
    return found != _weaponParamDic.end() ? *found->second : *weaponParams.at(0);
}

// The map is keyed by `attr`, so the argument order matters: if type 5 lists the basic types {2},
// `GetWeaponAttr(2, 5)` is true. A type without an entry doesn't count even as itself.
bool MasterDataHolder::GetWeaponAttr(int target, int attr) const {
    const auto column = weaponAttrDic2.find(attr);
    return column != weaponAttrDic2.end() && std::ranges::count(column->second, target) > 0;
}

std::optional<std::vector<std::string>> MasterDataHolder::GetWeaponAttrImageNames(WeaponAttribute attr) const {
    const auto column = weaponAttrImageNames.find(int(attr));
    return column == weaponAttrImageNames.end() ? std::nullopt : std::optional(column->second);
}

std::string MasterDataHolder::GetAbilityIconGroupInfo(int id) const {
    const auto group = abilityIconGroupInfos.Find(id);
    return group ? group->icon : "";
}

// The group's icon stands in only when the resource row exists and its icon is empty. Without a
// resource row both names stay empty, whatever the group has.
IconNames MasterDataHolder::GetAttachmentIconName(const AbilityInfo& ability) const {
    const auto resource = GetAttachmentResourceInfo(ability.id);
    if (!resource) {
        return {};
    }
    return {resource->icon.empty() ? GetAbilityIconGroupInfo(ability.group) : resource->icon};
}

IconNames MasterDataHolder::GetAttachmentIconName(const AttachmentInfo& attachment) const {
    // An attachment that says it is an ability but has no ability row falls through to its own
    // resource row, without the group fallback.
    if (const auto ability = attachment.IsAbility() ? GetAbilityInfo(attachment.id) : nullptr) {
        return GetAttachmentIconName(*ability);
    }
    const auto resource = GetAttachmentResourceInfo(attachment.id);
    return {resource ? resource->icon : ""};
}

// Needs both the family's resource and the item's own, or else both names are empty. An own icon
// that differs from the family's goes on top with the family's under it; an empty or equal one
// gives the family's icon alone, so the same picture is never stacked twice.
IconNames MasterDataHolder::GetEquipMaterialIconName(const ItemInfo& item) const {
    const std::optional<int> resourceId = item.TryGetGlobalResourceId();
    const auto family = resourceId ? GetGlobalResourceInfo(*resourceId) : nullptr;
    const auto own = GetItemResourceInfo(item.id);
    if (!family || !own) {
        return {};
    }
    const std::string base = family->Icon(0);
    return own->icon.empty() || own->icon == base ? IconNames{base} : IconNames{own->icon, base};
}

const DataCardTrimming& MasterDataHolder::GetCardTrimming(int id, TrimmingCardType type) const {
    return _cardTrimmingController->GetParam(id, type);
}

// `Part` casts the result to T by a `static_cast`, so the key that a part is registered under must
// be its real type.
MasterTablesPart& MasterDataHolder::FindPart(std::type_index type) const {
    const auto found = std::ranges::find(_parts, type, &decltype(_parts)::value_type::first);
    if (found == _parts.end()) {
        throw Fault(fmt::format("no part of the master tables is registered as {}", type.name()));
    }
    return *found->second;
}

const WeaponAssetData& MasterDataHolder::WeaponAssets() const {
    return _runtimeAssets->m_WeaponAsset;
}

const Chara2DViewAssetData& MasterDataHolder::Chara2DAssets() const {
    return _runtimeAssets->m_Chara2DAsset;
}

const std::vector<WeaponMappingInfo>& MasterDataHolder::weaponMappings() const {
    return _weaponMappings->weaponMappings;
}

const std::vector<BodyPartMappingInfo>& MasterDataHolder::bodyPartMappings() const {
    return _bodyPartMappings->bodyPartMappings;
}

const WeaponMappingInfo& MasterDataHolder::GetWeaponMapping(int weaponMappingId) const {
    // Static, because the function returns a reference that must outlive the call.
    static const WeaponMappingInfo none;
    const auto& mappings = weaponMappings();
    if (mappings.empty()) {
        return none;
    }
    // This is a position, not an id. With 5 mappings, 4 gives the last one, while 5, 0 and -1 all
    // give the first.
    return mappings[weaponMappingId > 0 && weaponMappingId < std::ssize(mappings) ? weaponMappingId : 0];
}

// Matches the `id` field, unlike `GetWeaponMapping`. The pointer leads into the document's own
// vector, so it must not be kept beyond that document.
const BodyPartMappingInfo* MasterDataHolder::GetBodyPartMappingInfo(int id) const {
    const auto found = std::ranges::find(bodyPartMappings(), id, &BodyPartMappingInfo::id);
    return found == bodyPartMappings().end() ? nullptr : &*found;
}

} // namespace drevan
