/*
 * Claims reached rewards from the sandbox server through InvasionGetRewardDialog and checks the
 * player's possessions and the count of open rewards. StartGetProcess claims everything when given
 * only an invasion id, or a single line when a line's id follows it. Settle has to run after each
 * claim before its results are read.
 */
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "shell/shared_objects_invasion.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using RewardClaim = EventFixture;

TEST_F(RewardClaim, WhatAClaimPaysIsThePlayersAtOnceAndIsPaidOnce) {
    server.Command("points 10500");
    const Ref<InvasionGetRewardDialog> dialog = Make<InvasionGetRewardDialog>("invasion/rankings/get_reward_dialog");
    // The amounts are read before the claim, so the checks compare what was added and do not
    // depend on the sandbox's starting stock.
    const int coin = Player().userData.coin, jewel = Player().userData.jewel;
    const int material = Player().GetItemPossessionFromId(5011);
    int reports = 0;
    dialog->StartGetProcess(state.user.invasionId, [&](const InvasionGetRewardInfo&) { ++reports; }, {});
    Settle();
    // The lines at 1,000, 5,000 and 10,000 points.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Player().userData.coin, coin + 30000);
    EXPECT_EQ(Player().userData.jewel, jewel + 20);
    EXPECT_EQ(Player().GetItemPossessionFromId(5011), material + 5);

    // A repeated claim still calls back, with an empty list, so the reports rise to 2 while coin
    // and material stay the same.
    dialog->StartGetProcess(state.user.invasionId,
                            [&](const InvasionGetRewardInfo& paid) {
                                ++reports;
                                EXPECT_TRUE(paid.rewardData.empty());
                            },
                            {});
    Settle();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(Player().userData.coin, coin + 30000);
    EXPECT_EQ(Player().GetItemPossessionFromId(5011), material + 5);
}

TEST_F(RewardClaim, AClaimOfOneLineLowersTheCountByOneAndOfEverythingClearsIt) {
    server.Command("points 10500");
    const Ref<InvasionGetRewardDialog> dialog = Make<InvasionGetRewardDialog>("invasion/rankings/get_reward_dialog");
    const Ref<SceneObject> detail = dialog->object().FindInTree("detail", Include::Inactive);
    ASSERT_TRUE(detail);
    // The count is set by hand: a claim of one line must take it from 3 to 2, and the claim of the
    // rest must take it to 0.
    Invasion().reachedRewardCount = 3;
    dialog->StartGetProcess(state.user.invasionId, 2, {}, {});
    Settle();
    EXPECT_EQ(Invasion().reachedRewardCount, 2);
    EXPECT_FALSE(detail->active()) << "one line has nothing to detail";

    dialog->StartGetProcess(state.user.invasionId, {}, {});
    Settle();
    EXPECT_EQ(Invasion().reachedRewardCount, 0);
    EXPECT_TRUE(detail->active());
    // What is left to claim is nothing: the count stays.
    Invasion().reachedRewardCount = 1;
    dialog->StartGetProcess(state.user.invasionId, {}, {});
    Settle();
    EXPECT_EQ(Invasion().reachedRewardCount, 1);
}

} // namespace
} // namespace drevan
