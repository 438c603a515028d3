#include "results/bonus/result_bonus_text.h"
#include "results/first/result_growth.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// Levels 1 to 5 need 100, 200, 300, 400 and 500; there is no level 6.
std::optional<int> Need(int level) {
    return level >= 1 && level <= 5 ? std::optional(level * 100) : std::nullopt;
}

TEST(ResultGrowth, PlayerRankGoesUpOnReachingTheNeedAndStaysOverAtTheTop) {
    struct Case {
        int rank, exp, gain;
        Growth expected;
    };
    const Case cases[] = {
        {1, 20, 50, {1, 70, 0}},     // within the rank
        {1, 20, 80, {2, 0, 1}},      // exactly the need
        {1, 0, 650, {4, 50, 3}},     // three ranks: 100 + 200 + 300
        {4, 300, 1000, {5, 400, 1}}, // the top rank keeps what is over
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GrowPlayerRank(each.rank, each.exp, each.gain, Need), each.expected) << each.rank << "+" << each.gain;
    }
}

TEST(ResultGrowth, UnitLevelStopsAtItsMaximum) {
    struct Case {
        int level, maxLevel, exp, gain;
        Growth expected;
    };
    const Case cases[] = {
        {1, 5, 0, 99, {1, 99, 0}},
        {1, 5, 0, 100, {2, 0, 1}},
        {1, 5, 50, 600, {4, 50, 3}},
        // Enough for level 6, which is beyond this unit's maximum of 3.
        {1, 3, 0, 1500, {3, 1200, 2}},
        {3, 3, 10, 900, {3, 10, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GrowUnitLevel(each.level, each.maxLevel, each.exp, each.gain, Need), each.expected)
            << each.level << "+" << each.gain;
    }
}

TEST(ResultBonusText, PercentsAreHundredthsWithoutATrailingZero) {
    const std::pair<int, std::string> cases[] = {{1050, "10.5"}, {1025, "10.25"}, {1005, "10.05"},
                                                 {1000, "10.0"}, {50, "0.5"},     {0, "0.0"}};
    for (const auto& [percent, text] : cases) {
        EXPECT_EQ(ResultBonusText::getPercentText(percent), text) << percent;
    }
}

} // namespace
} // namespace drevan
