#include "areafight/result/area_fight_result_scene.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

/// Ranks 1 to 3 need 100, 200 and 300; rank 4 is the last.
std::optional<int> Needs(int rank) {
    if (rank < 1 || rank > 4) {
        return std::nullopt;
    }
    return rank * 100;
}

TEST(AreaFightResult, ATapJumpsToTheRankReachedAndNoFurther) {
    struct Case {
        int rank, experience;
        AreaFightResultScene::RankJump expected;
    };
    const Case cases[] = {
        {1, 50, {1, 50, 0}},     // short of the first threshold
        {1, 100, {2, 0, 1}},     // exactly on it: one rank, nothing over
        {1, 350, {3, 50, 2}},    // two ranks and some over
        {3, 5000, {4, 4700, 1}}, // the last rank takes no more
        {4, 10, {4, 10, 0}},
    };
    for (const Case& each : cases) {
        const auto jump = AreaFightResultScene::JumpRanks(each.rank, each.experience, Needs);
        EXPECT_EQ(jump.rank, each.expected.rank) << each.rank << " " << each.experience;
        EXPECT_EQ(jump.rest, each.expected.rest) << each.rank << " " << each.experience;
        EXPECT_EQ(jump.passed, each.expected.passed) << each.rank << " " << each.experience;
    }
}

} // namespace
} // namespace drevan
