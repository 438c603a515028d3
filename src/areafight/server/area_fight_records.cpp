/*
 * Lists the fields of a past area fight's record.
 */
#include "areafight/server/area_fight_records.h"

namespace drevan {

SCHEMA(AreaFightHistory, FIELDS(areaFightId, areaFightName, releaseUtcTime, expireUtcTime));

} // namespace drevan
