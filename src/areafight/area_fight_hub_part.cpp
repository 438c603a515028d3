/*
 * Makes the shared area fight record with the hub, and the master tables in two steps:
 * `MakeAreaFightTables` must run before `LoadAreaFightTables`.
 */
#include "areafight/area_fight_data_info.h"
#include "shell/shared_objects_area_fight.h"
#include "units/master/area_fight_master_holder.h"

namespace drevan {

AreaFightHubPart::AreaFightHubPart() : areaFightData(std::make_shared<AreaFightDataInfo>()) {}

void AreaFightHubPart::MakeAreaFightTables() {
    areaFightMasterHolder = std::make_shared<AreaFightMasterHolder>();
}

Routine AreaFightHubPart::LoadAreaFightTables() {
    return areaFightMasterHolder->LoadMasterTables();
}

} // namespace drevan
