#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "AchievementTable": a goal that the server tracks, and its reward.
struct AchievementInfo : BaseInfo {
    bool enable = false;
    int id = 0;
    int category = 0;
    /// The key of its text.
    std::string textTag;
    int conditionType = 0;
    std::vector<int64_t> parameters2;
    // The rewards, side by side; the first is the one shown.
    std::vector<int> dropItems;
    std::vector<int> dropCount;
    std::vector<int> dropCategory;

    void LoadRecord(const TableRow& row) override;
    RECORD(AchievementInfo);
};

} // namespace drevan
