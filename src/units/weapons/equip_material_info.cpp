/*
 * Reads the material costs of weapon levels from table rows, turns a row into items, and finds the
 * row that covers a level. Costs of one group are packed together, and the lookup walks them in
 * the order they were given.
 */
#include "units/weapons/equip_material_info.h"

#include "units/items/item_data.h"

namespace drevan {
namespace {

// Reads the numbered columns from 0 to 15 and drops zero cells: 7, 0, 9 gives {7, 9}.
std::vector<int> ReadFilledCells(const TableRow& row, const std::string& prefix) {
    std::vector<int> values;
    for (int i = 0; i < EquipMaterialInfo::MAX_MATERIAL_KIND; ++i) {
        if (const int value = int(row.UInt(prefix + std::to_string(i)))) {
            values.push_back(value);
        }
    }
    return values;
}

} // namespace

SCHEMA(EquipMaterialInfo, FIELDS(id, groupId, startLevel, endLevel, materialIds, materialAmounts));
SCHEMA(PackedEquipMaterialInfo, FIELDS(groupId, infoList));

void EquipMaterialInfo::LoadRecord(const TableRow& row) {
    id = int(row.UInt("id"));
    groupId = int(row.UInt("group_id"));
    startLevel = int(row.UInt("start_level"));
    endLevel = int(row.UInt("end_level"));
    materialIds = ReadFilledCells(row, "material_id");
    materialAmounts = ReadFilledCells(row, "material_num");
}

std::vector<ItemData> EquipMaterialInfo::GetEquipMaterial() const {
    std::vector<ItemData> materials;
    for (size_t i = 0; i < materialIds.size(); ++i) {
        // An id takes the amount at the same position in the other list; at() throws when there is
        // none.
        materials.emplace_back(ItemKind::EquipMaterial, materialIds[i], materialAmounts.at(i), 0);
    }
    return materials;
}

PackedEquipMaterialInfo::PackedEquipMaterialInfo(const std::vector<EquipMaterialInfo>& rows) {
    for (const EquipMaterialInfo& row : rows) {
        infoList.push_back(std::make_shared<EquipMaterialInfo>(row));
        // The first row with a group id other than 0 names the whole pack; later rows are added
        // without comparing theirs.
        if (groupId == 0) {
            groupId = row.groupId;
        }
    }
}

std::shared_ptr<const EquipMaterialInfo> PackedEquipMaterialInfo::GetMaterialInfo(int level) const {
    for (const auto& row : infoList) {
        // The end is exclusive, so a row from 3 to 5 covers levels 3 and 4. Where rows overlap,
        // the earlier one wins.
        if (row && row->startLevel <= level && level < row->endLevel) {
            return row;
        }
    }
    return nullptr;
}

} // namespace drevan
