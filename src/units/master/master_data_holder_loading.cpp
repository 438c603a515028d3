/*
 * Fills the holder in stages: the raw tables go into a cache, are decoded from there into typed
 * rows, and the documents follow before the cache is emptied. Weapons are assembled from three
 * tables into one object each, and the weapon attribute table is turned round so that it can be
 * asked by weapon type. The registered parts take part in both stages, after the holder's own
 * work. Tables fetched with `Require` are those that the game cannot run without.
 */
#include "units/master/master_data_holder.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/card_trimming.h"
#include "data/master/user_rank_info.h"
#include "engine/core/collections.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_info.h"
#include "units/items/item_info.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/master/model_mappings.h"
#include "units/master/runtime_asset_data.h"
#include "units/master/status_upper_info.h"
#include "units/skills/skill_info.h"
#include "units/skills/sub_action_info.h"
#include "units/weapons/weapon_attr_image.h"
#include "units/weapons/weapon_param.h"

namespace drevan {
namespace {

// Runs `prepare` on each record while it is still mutable; once in a table, rows are handed out as
// pointers to const.
template <class T>
std::vector<T> Prepared(std::vector<T> records, void (T::*prepare)()) {
    std::ranges::for_each(records, prepare);
    return records;
}

} // namespace

// The empty documents let the accessors dereference these pointers even before loading, or when a
// document is missing.
MasterDataHolder::MasterDataHolder()
    : _cardTrimmingController(std::make_shared<CardTrimmingController>()),
      _runtimeAssets(std::make_shared<RuntimeAssetData>()),
      _weaponMappings(std::make_shared<WeaponMappingAsset>()),
      _bodyPartMappings(std::make_shared<BodyPartMappingAsset>()) {
    for (const auto& [type, make] : MasterTablesPart::Makers()) {
        _parts.emplace_back(type, make());
    }
}

// The order matters: decoding reads the cache that the first step fills, so the cache may be
// cleared only afterwards.
Routine MasterDataHolder::LoadMasterTables() {
    co_await LoadMasterTableAll();
    DecodeTables();
    co_await LoadDocuments();
    ClearCache();
}

void MasterDataHolder::DecodeTables() {
    // Without a cached unit table the assignment is skipped, so the rows already held stay.
    if (auto units = LoadMasterTableFromCache<MasterUnitInfo>("UnitTable")) {
        masterUnitInfos.Assign(Prepared(std::move(*units), &MasterUnitInfo::Entangle));
    }
    LoadFromCache(unitResourceInfos, "UnitResourceTable");

    skillInfos.Assign(Prepared(RequireMasterTableFromCache<SkillInfo>("SkillTable"), &SkillInfo::Initialize));
    abilityInfos.Assign(Prepared(RequireMasterTableFromCache<AbilityInfo>("AbilityTable"), &AbilityInfo::Initialize));
    LoadFromCache(abilityIconGroupInfos, "AbilityIconGroupTable");
    LoadFromCache(statusUpperInfos, "StatusUpperTable");
    LoadFromCache(attachmentInfos, "AttachmentTable");
    LoadFromCache(attachmentResourceInfos, "AttachmentResourceTable");
    LoadFromCache(itemInfos, "ItemTable");
    LoadFromCache(itemResourceInfos, "ItemResourceTable");
    LoadFromCache(userRankInfos, "UserRankTable");
    LoadFromCache(globalResourceInfos, "GlobalResourceTable");

    LoadFromCache(subActionInfos, "SubActionTable");
    DecodeWeapons();
    _cardTrimmingController =
        std::make_shared<CardTrimmingController>(LoadTableFromCache<CardTrimmingController>("TrimmingCardTable"));

    DecodeWeaponAttributes();
    // Parts receive the holder itself, and by coming last they find its tables already filled.
    for (const auto& part : _parts) {
        part.second->DecodeTables(*this);
    }
}

// Builds one `WeaponParam` for each equipment row and joins its look and material costs to it. A
// row that lacks either still becomes a weapon, with that pointer left as constructed. The list
// and the map share the same objects.
void MasterDataHolder::DecodeWeapons() {
    MasterTable<EquipInfo> weapons;
    MasterTable<PackedEquipMaterialInfo> materials;
    weapons.Assign(RequireMasterTableFromCache<EquipInfo>("EquipTable"));
    const auto resources = RequireMasterTableFromCache<EquipResourceInfo>("EquipResourceTable");
    materials.Assign(RequireMasterTableFromCache<PackedEquipMaterialInfo>("EquipMaterialTable"));

    weaponParams.clear();
    _weaponParamDic.clear();
    for (const auto& row : weapons) {
        const auto weapon = std::make_shared<WeaponParam>();
        weapon->equipInfo = row;
        if (const auto look = std::ranges::find(resources, row->ResId(), &EquipResourceInfo::id);
            look != resources.end()) {
            weapon->equipResourceInfo = std::make_shared<EquipResourceInfo>(*look);
        }
        // The check for 0 or more keeps a weapon whose `materialTableId` is negative, say -1, from
        // matching a group with the same negative number.
        if (const auto costs = materials.FindIf([&row](const PackedEquipMaterialInfo& group) {
                return group.groupId >= 0 && group.groupId == row->materialTableId;
            })) {
            weapon->equipMaterialInfo = costs;
        }
        weaponParams.push_back(weapon);
        // Should an id occur twice among the rows, the map keeps the later weapon while the list
        // keeps both.
        _weaponParamDic[row->id] = weapon;
    }
}

void MasterDataHolder::DecodeWeaponAttributes() {
    WeaponAttrInfos = {};
    weaponAttrDic2.clear();
    // Without the table the names of the last one stay, as the icons that show them do.
    if (!IsCached("WeaponAttr")) {
        // After this return `GetWeaponAttr` is false for every pair, though
        // `GetWeaponAttrImageNames` may still answer from the earlier load.
        return;
    }
    LoadFromCache(WeaponAttrInfos, "WeaponAttr");
    for (const auto& row : WeaponAttrInfos) {
        // Each row is a basic type with flags for weapon types. Row 2 with keys {5, 6} and values
        // {true, false} adds 2 under key 5 and nothing under 6. The shorter list sets the limit,
        // so a key without a value is skipped.
        for (size_t i = 0; i < std::min(row->keysList.size(), row->valsList.size()); ++i) {
            if (row->valsList[i]) {
                weaponAttrDic2[row->keysList[i]].push_back(row->id);
            }
        }
    }
    weaponAttrImageNames.clear();
    for (const auto& [attr, basicTypes] : weaponAttrDic2) {
        // This creates the entry even if no sprite name follows, so such a type yields an empty
        // list rather than no value.
        std::vector<std::string>& names = weaponAttrImageNames[attr];
        for (const int basicType : basicTypes) {
            if (const std::string name = GetWeaponAttrImageName(WeaponAttribute(basicType)); !name.empty()) {
                // Basic types that share a sprite show it once, in the order in which they were
                // first met.
                ListExtensions::AddDistinct(names, name);
            }
        }
    }
}

// Documents load one after another, and each part's documents wait until the holder's own are
// done.
Routine MasterDataHolder::LoadDocuments() {
    co_await MasterTablesPart::LoadDocument("playerParam", "playerParam", _runtimeAssets);
    co_await MasterTablesPart::LoadDocument("weaponmappings", "WeaponMappings", _weaponMappings);
    co_await MasterTablesPart::LoadDocument(AssetBundleNames::BodyPartMappingABN, "BodyPartMappings",
                                            _bodyPartMappings);
    for (const auto& part : _parts) {
        co_await part.second->LoadDocuments();
    }
}

} // namespace drevan
