#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "api/time/release_time.h"

namespace drevan {

/// One picture of a banner strip.
struct BannerData {
    bool IsOpen(int nowTime) const {
        return std::ranges::any_of(releaseTimeList, [=](const ReleaseTime& time) { return time.IsOpen(nowTime); });
    }

    int id = 0;
    std::string bannerURL;
    /// Higher comes first.
    int priority = 0;
    /// What a tap does.
    std::string jumpScene;
    std::vector<ReleaseTime> releaseTimeList;
    /// Its place in the strip, which the client sets.
    int index = 0;
    RECORD(BannerData);
};

/// A picture that is shown for one period.
struct SimpleBanner {
    std::string bannerURL;
    ReleaseTime releaseTime;
    RECORD(SimpleBanner);
};

/// A backdrop of the title.
using MainVisualBanner = SimpleBanner;

} // namespace drevan
