/*
 * Holds the hub's PvP state, which exists from construction, and its master tables, which must be
 * made before they are loaded.
 */
#include "pvp/master/pvp_master_holder.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {

PvPHubPart::PvPHubPart() : pvpInfo(std::make_shared<PvPDataInfo>()) {}

void PvPHubPart::MakePvPTables() {
    pvpMasterHolder = std::make_shared<PvPMasterHolder>();
}

void PvPHubPart::KeepPastUserData() {
    if (pvpInfo && pvpInfo->userData) {
        // A copy, so that later changes to `userData` do not reach it.
        pvpInfo->pastUserData = pvpInfo->userData->Copy();
    }
}

Routine PvPHubPart::LoadPvPTables() {
    return pvpMasterHolder->LoadMasterTables();
}

} // namespace drevan
