#include "areafight/result/area_fight_result_scene.h"

#include "data/text/localized_strings.h"
#include "support/master_data_fixture.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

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

class AreaFightRewardUp : public MasterDataFixture {
protected:
    /// An ability that changes something outside the battle: `kind` 14 raises rewards by `gain`.
    static void OutGame(int id, const std::string& nameTag, int kind, const std::string& gain) {
        auto row = FromJson<AbilityInfo>(fmt::format(
            R"({{"id": {}, "kind": 8, "nameTag": "{}", "param": "{}", "args": [{}, 0]}})", id, nameTag, gain, kind));
        row.Initialize();
        MasterData().abilityInfos.Put(row);
    }
};

// The second page names the first item effect that raises rewards, and only that one.
TEST_F(AreaFightRewardUp, TheFirstEffectThatRaisesRewardsIsNamed) {
    LocalizedStrings::Get().LoadLocalStringTable("en");
    OutGame(990001, "first", 14, "10");
    OutGame(990002, "second", 14, "20");
    OutGame(990003, "nothing gained", 14, "0");
    OutGame(990004, "other kind", 13, "10");
    const auto line = [](std::vector<int> ids) {
        std::vector<InvResBattleInvasionEffect> effects;
        for (const int id : ids) {
            effects.push_back({.effectId = id});
        }
        return AreaFightResultSecondScene::CheckRewardUpItem(effects);
    };
    EXPECT_EQ(line({990001, 990002}), "【Reward up】first");
    EXPECT_EQ(line({990003, 990004, 424242, 990002, 990001}), "【Reward up】second");
    EXPECT_EQ(line({990003, 990004}), "");
    EXPECT_EQ(line({}), "");
}

} // namespace
} // namespace drevan
