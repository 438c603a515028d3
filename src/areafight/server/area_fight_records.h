#pragma once

#include "units/party/area_fight_opponents.h"

namespace drevan {

/// A past area fight.
struct AreaFightHistory {
    int areaFightId = 0;
    std::string areaFightName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(AreaFightHistory);
};

} // namespace drevan
