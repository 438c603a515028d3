#pragma once

#include <string>

namespace drevan {

enum class InvasionStatus;

/// The period of one event.
struct InvasionSchedule {
    // Such as "3 days left".
    std::string GetReleaseRemainingDate() const { return GetRemainingTarget(releaseTime); }
    std::string GetRemainingDate() const { return GetRemainingTarget(expireTime); }
    static std::string GetRemainingTarget(int time);

    int invasionId = 0;
    /// `Disable` until the server says otherwise.
    InvasionStatus status{};
    int releaseTime = 0;
    int expireTime = 0;
};

/// The present round of the war.
struct InvasionWarStatus {
    /// The round is taken to last half a minute longer, which gives the server time to begin the next.
    void SetTime(int release, int expire);
    /// In digits.
    std::string GetRemainingTime() const;
    bool IsEnable() const;

    int warStatusReleaseUtcTime = 0;
    int warStatusExpireUtcTime = 0;
};

} // namespace drevan
