/*
 * Copies one table row into the look of a weapon, field by field, for its attack and defence
 * forms.
 */
#include "units/weapons/equip_resource_info.h"

namespace drevan {

SCHEMA(EquipResourceInfo, FIELDS(id, model, springEnable, wpdEnable, defenseModel, defenseSpringEnable,
                                 defenseWpdEnable, icon, mappingID, idleMotion, squatIdleMotion, defenseMappingID));

void EquipResourceInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    model = row.Text("equip_model");
    // The spring and wpd cells are kept as numbers, and the Has methods take exactly 1 as on, so 2
    // reads as off.
    springEnable = row.Index("equip_spring");
    wpdEnable = row.Index("equip_wpd");
    defenseModel = row.Text("equip_defense_model");
    defenseSpringEnable = row.Index("equip_defense_spring");
    defenseWpdEnable = row.Index("equip_defense_wpd");
    icon = row.Text("icon");
    mappingID = row.Index("attach");
    idleMotion = row.Text("idle_motion");
    squatIdleMotion = row.Text("squat_idle_motion");
    defenseMappingID = row.Index("attach_defense");
}

} // namespace drevan
