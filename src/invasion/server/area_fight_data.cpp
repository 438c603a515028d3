/*
 * Names all seven fields of AreaFightData for its schema, none of them optional.
 */
#include "invasion/server/area_fight_data.h"

namespace drevan {

SCHEMA(AreaFightData, FIELDS(areaFightId, stageId, bannerURL, spendItem, releaseUtcTime, expireUtcTime, rewardPickups));

} // namespace drevan
