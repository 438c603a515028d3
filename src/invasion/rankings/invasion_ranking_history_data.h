#pragma once

#include <string>

namespace drevan {

/// A past event, as the ranking history lists it.
struct InvasionRankingHistoryData {
    int invasionId = 0;
    std::string invasionName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
};

} // namespace drevan
