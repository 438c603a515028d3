/*
 * Creates the RaidDataInfo with the hub part, so raidInfo starts non-null.
 */
#include "raid/raid_data_info.h"
#include "shell/shared_objects_raid.h"

namespace drevan {

RaidHubPart::RaidHubPart() : raidInfo(std::make_shared<RaidDataInfo>()) {}

} // namespace drevan
