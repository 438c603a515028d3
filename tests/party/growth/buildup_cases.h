/*
 * Pairs inputs with expected results for what a material is worth and how experience climbs
 * through levels, plus a small level curve for the climbs.
 */
#pragma once

#include <array>
#include <vector>

// The growth rules that the client previews and the sandbox applies, as one table for both.
namespace drevan::buildup_cases {

struct MaterialCase {
    const char* what;
    int worth;
    bool baseIsDrevan;
    bool sameAttribute;
    float drevanRate;
    float attributeRate;
    int expected;
};

// In the fourth case 333 * 1.25 * 1.5 is 624.375, hence 624; rounding down after the attribute
// rate would give 499 and then 623.
inline constexpr std::array kMaterials = {
    MaterialCase{"no multiplier", 1000, false, false, 1.25f, 1.5f, 1000},
    MaterialCase{"attribute only", 1000, false, true, 1.25f, 1.5f, 1500},
    MaterialCase{"a Drevan base only", 1000, true, false, 1.25f, 1.5f, 1250},
    MaterialCase{"both, multiplied before rounding", 333, true, true, 1.25f, 1.5f, 624},
    MaterialCase{"rounded down", 1, false, true, 1.25f, 1.5f, 1},
    MaterialCase{"nothing is worth nothing", 0, true, true, 1.25f, 1.5f, 0},
};

/// Level n takes 100 n; the last level is 5.
inline int Need(int level) {
    return 100 * level;
}
inline constexpr int kLevelMax = 5;

struct ClimbCase {
    const char* what;
    int level, exp;
    // Applied one after another, a gain starting from the level and rest that the one before it
    // left.
    std::vector<int> gains;
    int expectedLevel, expectedExp;
};

// In the last case 5000 loses 300 and 400 on the way to level 5, and the remaining 4300 then loses
// 500 eight times, which leaves 300.
inline const std::vector<ClimbCase> kClimbs = {
    {"short of the level", 1, 0, {99}, 1, 99},
    {"exactly the rest gains a level with nothing kept", 1, 99, {1}, 2, 0},
    {"a rest equal to the next need stays with a full bar", 1, 0, {300}, 2, 200},
    {"a rest beyond it climbs on", 1, 0, {301}, 3, 1},
    {"each gain climbs on its own", 1, 0, {100, 200}, 3, 0},
    {"the sum of both would stop lower", 1, 50, {50, 200}, 3, 0},
    {"no climb past the last level, whose need keeps coming off", 3, 0, {5000}, 5, 300},
};

} // namespace drevan::buildup_cases
