#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// Something that happened on the map, for a cinematic to replay.
struct InvResActivityParam {
    /// Throws beyond the end.
    int operator[](size_t index) const { return param.at(index); }

    /// 0 for a plain line of the log.
    int mainId = 0;
    int subId = 0;
    std::vector<int> param;
    RECORD(InvResActivityParam);
};

/// One entry of the activity log.
struct InvResActivity {
    std::string text;
    int dateUtcTime = 0;
    std::optional<InvResActivityParam> additional;
    RECORD(InvResActivity);
};

/// A web page to pop up during its period.
struct InvResPopup {
    std::string title;
    std::string hash;
    int kind = 0;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(InvResPopup);
};

} // namespace drevan
