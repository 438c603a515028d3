#pragma once

#include <functional>
#include <optional>

namespace drevan {

/// Where a gain of experience ends: the level or rank reached, the experience within it, and how many were gained.
struct Growth {
    int level = 0;
    int rest = 0;
    int levels = 0;
    bool operator==(const Growth&) const = default;
};

/// The experience that it takes to leave a level; none for a level that does not exist.
using ExpNeed = std::function<std::optional<int>(int level)>;

/// The player's rank after `gain`. Reaching a rank's need exactly goes up; at the highest rank the rest stays over.
Growth GrowPlayerRank(int rank, int exp, int gain, const ExpNeed& need);

/// A unit's level after `gain`, which stops at `maxLevel` as the counting does.
Growth GrowUnitLevel(int level, int maxLevel, int exp, int gain, const ExpNeed& need);

} // namespace drevan
