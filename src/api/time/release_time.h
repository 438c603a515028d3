#pragma once

#include "api/time/time_manager.h"
#include "engine/core/schema.h"

namespace drevan {

/// A period in which something is on offer, both ends included.
struct ReleaseTime {
    static constexpr int PermanentTime = TimeManager::PermanentTime;

    bool IsOpen() const { return TimeManager::IsOpen(releaseUtcTime, expireUtcTime); }
    bool IsOpen(int nowTime) const { return TimeManager::IsOpen(nowTime, releaseUtcTime, expireUtcTime); }

    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(ReleaseTime);
};

} // namespace drevan
