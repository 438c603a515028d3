/*
 * Turns the start and end times of events and war rounds into remaining-time texts and tells
 * whether a round is open.
 */
#include "invasion/model/invasion_periods.h"

#include "api/time/time_manager.h"
#include "engine/core/math.h"
#include "invasion/model/invasion_info.h"

namespace drevan {

std::string InvasionSchedule::GetRemainingTarget(int time) {
    return InvasionInfo::GetConvertedRemainingTime(time, false, true);
}

void InvasionWarStatus::SetTime(int release, int expire) {
    constexpr double kGraceSeconds = 30;
    warStatusReleaseUtcTime = release;
    // The countdown and IsEnable both read this padded end: an expire of 1000 is stored as 1030.
    warStatusExpireUtcTime = ToInt(expire + kGraceSeconds);
}

std::string InvasionWarStatus::GetRemainingTime() const {
    return InvasionInfo::GetConvertedRemainingTime(warStatusExpireUtcTime, true, true);
}

bool InvasionWarStatus::IsEnable() const {
    return TimeManager::IsOpen(warStatusReleaseUtcTime, warStatusExpireUtcTime);
}

} // namespace drevan
