#pragma once

#include "units/weapons/equip_info.h"

namespace drevan {

class ItemData;

/// What one level of a weapon costs, from `startLevel` up to but not including `endLevel`.
struct EquipMaterialInfo : EquipInfoBase {
    static constexpr int MAX_MATERIAL_KIND = 16;

    int id = 0;
    int groupId = 0;
    int startLevel = 0;
    int endLevel = 0;
    std::vector<int> materialIds;
    std::vector<int> materialAmounts;

    void LoadRecord(const TableRow& row) override;
    std::vector<ItemData> GetEquipMaterial() const;
    RECORD(EquipMaterialInfo);
};

/// An element of "EquipMaterialTable": all the costs of the weapons whose `materialTableId` is `groupId`.
struct PackedEquipMaterialInfo {
    PackedEquipMaterialInfo() = default;
    explicit PackedEquipMaterialInfo(const std::vector<EquipMaterialInfo>& rows);

    int groupId = 0;
    std::vector<std::shared_ptr<const EquipMaterialInfo>> infoList;

    /// Null when no row covers the level.
    std::shared_ptr<const EquipMaterialInfo> GetMaterialInfo(int level) const;
    RECORD(PackedEquipMaterialInfo);
};

} // namespace drevan
