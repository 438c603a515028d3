#pragma once

#include "data/master/shared_master_tables.h"
#include "units/enums/weapon_attribute.h"
#include "units/master/master_tables_part.h"

namespace drevan {

class WeaponParam;
enum class TrimmingCardType;
struct AbilityIconGroupInfo;
struct AbilityInfo;
struct AttachmentInfo;
struct AttachmentResourceInfo;
struct BodyPartMappingAsset;
struct BodyPartMappingInfo;
struct CardTrimmingController;
struct Chara2DViewAssetData;
struct DataCardTrimming;
struct GlobalResourceInfo;
struct ItemInfo;
struct ItemResourceInfo;
struct MasterUnitInfo;
struct MasterUnitResourceInfo;
struct PlayerUnitInfo;
struct RuntimeAssetData;
struct SkillInfo;
struct StatusUpperInfo;
struct SubActionInfo;
struct WeaponAssetData;
struct WeaponAttrInfo;
struct WeaponMappingAsset;
struct WeaponMappingInfo;

/// An icon, and the one that lies under it. Either may be empty.
struct IconNames {
    std::string main;
    std::string sub;
};

/// The general master tables (the shared rows of `SharedMasterTables` among them), and the documents that are loaded
/// with them. Reach it with `MasterData()`, and include the header of each row that you use.
class MasterDataHolder : public SharedMasterTables {
public:
    template <class T>
    using Row = std::shared_ptr<const T>;

    MasterDataHolder();

    /// Throws when a table is damaged, or missing though the game cannot run without it.
    Routine LoadMasterTables();

    MasterTable<MasterUnitInfo> masterUnitInfos;
    MasterTable<MasterUnitResourceInfo> unitResourceInfos;
    MasterTable<SkillInfo> skillInfos;
    MasterTable<AbilityInfo> abilityInfos;
    MasterTable<AbilityIconGroupInfo> abilityIconGroupInfos;
    MasterTable<StatusUpperInfo> statusUpperInfos;
    MasterTable<AttachmentInfo> attachmentInfos;
    MasterTable<AttachmentResourceInfo> attachmentResourceInfos;
    MasterTable<ItemInfo> itemInfos;
    MasterTable<ItemResourceInfo> itemResourceInfos;
    MasterTable<GlobalResourceInfo> globalResourceInfos;
    MasterTable<SubActionInfo> subActionInfos;
    MasterTable<WeaponAttrInfo> WeaponAttrInfos;
    /// At level 0, in table order.
    std::vector<Row<WeaponParam>> weaponParams;

    // These throw for an unknown id.

    Row<MasterUnitInfo> GetMasterUnitInfo(int id) const;
    Row<MasterUnitResourceInfo> GetMasterUnitResourceInfo(int id) const;
    Row<MasterUnitResourceInfo> GetMasterUnitResourceInfo(const MasterUnitInfo& unit) const;
    Row<MasterUnitResourceInfo> GetMasterUnitResourceInfo(const PlayerUnitInfo& unit) const;

    // These give null.

    Row<SkillInfo> GetSkillInfo(int id) const { return skillInfos.Find(id); }
    Row<AbilityInfo> GetAbilityInfo(int id) const { return abilityInfos.Find(id); }
    Row<SubActionInfo> GetSubActionInfo(int id) const { return subActionInfos.Find(id); }
    Row<StatusUpperInfo> GetStatusUpperInfo(int id) const { return statusUpperInfos.Find(id); }
    Row<AttachmentInfo> GetAttachmentInfo(int64_t id) const { return attachmentInfos.Find(id); }
    Row<AttachmentResourceInfo> GetAttachmentResourceInfo(int id) const { return attachmentResourceInfos.Find(id); }
    Row<ItemInfo> GetItemInfo(int id) const { return itemInfos.Find(id); }
    Row<ItemResourceInfo> GetItemResourceInfo(int id) const { return itemResourceInfos.Find(id); }
    Row<GlobalResourceInfo> GetGlobalResourceInfo(int id) const { return globalResourceInfos.Find(id); }

    // Weapons.

    /// A copy to level at will. An unknown id gives the first weapon.
    WeaponParam GetWeaponParam(int weaponId) const;
    /// Whether a weapon of the type `attr` counts as the basic type `target`.
    bool GetWeaponAttr(int target, int attr) const;
    /// The sprites of the basic types that it counts as; none for a type that counts as nothing.
    std::optional<std::vector<std::string>> GetWeaponAttrImageNames(WeaponAttribute attr) const;

    // Icons.

    /// Empty for an unknown group.
    std::string GetAbilityIconGroupInfo(int id) const;
    IconNames GetAttachmentIconName(const AbilityInfo& ability) const;
    IconNames GetAttachmentIconName(const AttachmentInfo& attachment) const;
    IconNames GetEquipMaterialIconName(const ItemInfo& item) const;
    const DataCardTrimming& GetCardTrimming(int id, TrimmingCardType type) const;

    // Documents. One that is missing is empty.

    const WeaponAssetData& WeaponAssets() const;
    const Chara2DViewAssetData& Chara2DAssets() const;

    const std::vector<WeaponMappingInfo>& weaponMappings() const;
    const std::vector<BodyPartMappingInfo>& bodyPartMappings() const;
    /// An unknown index gives the first mapping, or an empty one when there are none.
    const WeaponMappingInfo& GetWeaponMapping(int weaponMappingId) const;
    /// Null for an unknown id.
    const BodyPartMappingInfo* GetBodyPartMappingInfo(int id) const;

    /// The step of `LoadMasterTables` that empties the cache into the tables, its parts' among them.
    void DecodeTables();

    /// A feature's share of the tables (see `MasterTablesPart`). Throws for a part that no feature registered.
    template <class T>
    T& Part() {
        return static_cast<T&>(FindPart(typeid(T)));
    }
    template <class T>
    const T& Part() const {
        return static_cast<const T&>(FindPart(typeid(T)));
    }

private:
    void DecodeWeapons();
    void DecodeWeaponAttributes();
    Routine LoadDocuments();
    MasterTablesPart& FindPart(std::type_index type) const;

    std::unordered_map<int, Row<WeaponParam>> _weaponParamDic;
    /// For each weapon type, the basic types that it counts as.
    std::map<int, std::vector<int>> weaponAttrDic2;
    /// For each weapon type, the icons of its basic types.
    std::map<int, std::vector<std::string>> weaponAttrImageNames;
    Row<CardTrimmingController> _cardTrimmingController;
    Row<RuntimeAssetData> _runtimeAssets;
    Row<WeaponMappingAsset> _weaponMappings;
    Row<BodyPartMappingAsset> _bodyPartMappings;
    std::vector<std::pair<std::type_index, std::unique_ptr<MasterTablesPart>>> _parts;
};

/// The hub's holder.
MasterDataHolder& MasterData();

} // namespace drevan
