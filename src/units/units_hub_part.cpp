/*
 * Creates the holder of the master tables and loads it; `MakeGeneralTables` must run first,
 * because `LoadGeneralTables` dereferences that holder.
 */
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"

namespace drevan {

void MasterDataHubPart::MakeGeneralTables() {
    masterDataHolder = std::make_shared<MasterDataHolder>();
}

Routine MasterDataHubPart::LoadGeneralTables() {
    co_await masterDataHolder->LoadMasterTables();
}

SharedMasterTables& SharedMasters() {
    return MasterData();
}

} // namespace drevan
