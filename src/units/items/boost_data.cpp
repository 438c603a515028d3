/*
 * Registers the boost's fields and checks its period, both ends included, against the present
 * time.
 */
#include "units/items/boost_data.h"

#include "api/time/time_manager.h"

namespace drevan {

SCHEMA(BoostData, FIELDS(itemId, category, effectType, startUtcTime, endUtcTime));

bool BoostData::IsOpen() const {
    return IsOpen(TimeManager::GetNowUtcTime());
}

} // namespace drevan
