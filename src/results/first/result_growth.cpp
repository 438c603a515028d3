/*
 * Works out in one step where a gain of experience ends, for the player's rank and for a unit's
 * level, with the needs supplied by the caller.
 */
#include "results/first/result_growth.h"

namespace drevan {

Growth GrowPlayerRank(int rank, int exp, int gain, const ExpNeed& need) {
    int rest = exp + gain - need(rank).value_or(0);
    if (rest < 0) {
        return {rank, exp + gain, 0};
    }
    Growth growth{rank, rest, 0};
    // With needs of 100, 120 and 140 from rank 1, 80 experience and a gain of 150 leave 130, then
    // 10, at rank 3.
    while (const auto next = need(growth.level + 1)) {
        ++growth.level;
        ++growth.levels;
        if (growth.rest < *next) {
            break;
        }
        growth.rest -= *next;
    }
    return growth;
}

Growth GrowUnitLevel(int level, int maxLevel, int exp, int gain, const ExpNeed& need) {
    if (level >= maxLevel) {
        return {level, exp, 0};
    }
    int rest = exp + gain - need(level).value_or(0);
    if (rest < 0) {
        return {level, exp + gain, 0};
    }
    Growth growth{level + 1, rest, 1};
    // A missing need counts as 0 and is passed freely; `maxLevel` still ends the loop.
    while (growth.level < maxLevel) {
        const int next = need(growth.level).value_or(0);
        if (growth.rest < next) {
            break;
        }
        growth.rest -= next;
        ++growth.level;
        ++growth.levels;
    }
    return growth;
}

} // namespace drevan
