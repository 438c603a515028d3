/*
 * Feeds hand-built server answers to the ranking and reward models and reads back what they
 * derive, without a scene or a server. In the ranking tests an answer goes straight into an info's
 * Initialize method or through InvasionRankingManager::SetData, which turns a ranking and a reward
 * answer into lookups by kind and status bits. Reward answers are written as nested braces, so the
 * field order matters. The last tests call the reached page's line scan and the merging of paid
 * items directly.
 */
#include "invasion/rankings/invasion_ranking_manager.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Type = InvasionPointRankingType;
using Tab = InvasionPointRankingTabType;
using Status = InvasionRankingManager::RankingStatus;

InvResRankingUser User(int64_t id, int place, uint64_t point) {
    InvResRankingUser user;
    user.userId = id;
    user.name = "player" + std::to_string(id);
    user.forceType = InvasionSide::Drevan;
    user.place = place;
    user.point = point;
    return user;
}

/// The player 7 among `count` users of each kind, at `index`.
Response_invasion_ranking Ranking(std::vector<Type> types, int count, int index) {
    Response_invasion_ranking res;
    res.myRanking.userId = 7;
    res.myRanking.name = "me";
    for (const Type type : types) {
        InvResRanking ranking{type, {}};
        for (int i = 0; i < count; ++i) {
            // Other ids start at 100, so none of them can be the player 7. With count 3 and index
            // 1 the rows are ids 100, 7 and 102, at places 1 to 3 with 1000, 999 and 998 points.
            ranking.users.push_back(User(i == index ? 7 : 100 + i, i + 1, uint64_t(1000 - i)));
        }
        res.topRanking.push_back(ranking);
        res.nearRanking.push_back(ranking);
        res.myRanking.myRankingList.push_back({type, index + 1, uint64_t(1000 - index)});
    }
    return res;
}

TEST(InvasionRankingModel, KindsComeInTheServersOrderAndTheFirstOfAKindHolds) {
    Response_invasion_ranking res = Ranking({Type::EventRanking, Type::AllRanking}, 3, 1);
    // A second EventRanking with a single user arrives last. If it replaced or extended the first,
    // the row count checked below would be 1 or 4 instead of 3.
    res.topRanking.push_back({Type::EventRanking, {User(1, 1, 5)}});
    InvasionRankingInfo info;
    info.InitializeRankingData(res);
    EXPECT_EQ(info.GetEnableRankingTypeList(), (std::vector{Type::EventRanking, Type::AllRanking}));
    const InvasionRankingData* top = info.GetInvasionRankingData(Type::EventRanking, Tab::Top);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->otherRankingDatas.size(), 3u);
    // Place counts from 1 and PlayerIndex from 0, so the same row reads 2 here and 1 below.
    EXPECT_EQ(top->myRankingData.place, 2);
    EXPECT_EQ(top->PlayerIndex(), 1);
    EXPECT_TRUE(top->otherRankingDatas[1].isPlayer);
    EXPECT_FALSE(top->otherRankingDatas[0].isPlayer);
    EXPECT_EQ(info.GetInvasionRankingData(Type::RaidRanking, Tab::Around), nullptr);
}

TEST(InvasionRankingModel, TheOwnRowOfALongAroundListIsFound) {
    InvasionRankingInfo info;
    info.InitializeRankingData(Ranking({Type::AllRanking}, 100, 57));
    EXPECT_EQ(info.GetInvasionRankingData(Type::AllRanking, Tab::Around)->PlayerIndex(), 57);
}

TEST(InvasionRankingModel, WithoutATopTheRankingIsBeingTallied) {
    Response_invasion_reward reward;
    reward.reachedRewardList = InvResReachedRewardInfo{700, 0, Type::AllRanking, {{100, 1, 1, {}}}};
    InvasionRankingManager manager;
    manager.SetData(3, Response_invasion_ranking{}, reward);
    EXPECT_TRUE(manager.rankingInfo.IsAggregate());
    // The ranking answer names no kind here; the reached reward is the only input that mentions
    // AllRanking.
    EXPECT_EQ(manager.GetEnableRankingType(), std::vector{Type::AllRanking});
    EXPECT_EQ(manager.GetRankingData(Type::AllRanking, Tab::Top), nullptr);
    EXPECT_FALSE(manager.IsEnableDisp(Status::TopRanking));
    EXPECT_TRUE(manager.IsEnableDisp(Status::ReachedReward));
    EXPECT_FALSE(manager.IsEnableDisp(Status::RankingReward));
    EXPECT_FALSE(manager.IsEnableDisp(Status::ForceReward));
}

TEST(InvasionRankingModel, FlagsFollowWhatTheAnswersHold) {
    Response_invasion_reward reward;
    reward.rankingList.push_back({Type::AllRanking, 4, 900, {{1, 1, {}}, {2, 10, {}}}});
    // A kind without lines has no rewards by place.
    reward.rankingList.push_back({Type::RaidRanking, 0, 0, {}});
    // The first side is the winner and the second the player's own. Human won and the player
    // stands with Drevan, so IsLose holds, while the entries keep the answer's order with Drevan
    // at index 0.
    reward.forcereward.push_back({InvasionSide::Human,
                                  InvasionSide::Drevan,
                                  {{InvasionSide::Drevan, 900, 12, {}}, {InvasionSide::Human, 950, 11, {}}}});
    InvasionRankingManager manager;
    manager.SetData(3, Ranking({Type::AllRanking}, 2, 0), reward);
    EXPECT_EQ(manager.invasionId(), 3);
    // The whole bit set is compared, so an extra status fails too. ReachedReward is absent because
    // this reward answer has no reached list.
    EXPECT_EQ(manager.rankingStatus, int(Status::TopRanking) | int(Status::AroundRanking) | int(Status::RankingReward) |
                                         int(Status::ForceReward));
    ASSERT_NE(manager.GetRankingRewardData(Type::AllRanking), nullptr);
    EXPECT_EQ(manager.GetRankingRewardData(Type::AllRanking)->rewardNodeDatas[1].maxValue, 10);
    EXPECT_EQ(manager.GetRankingRewardData(Type::RaidRanking), nullptr);
    const InvasionForceRewardInfo& sides = manager.GetForceRewardInfo();
    using WinState = InvasionForceRewardData::WinState;
    EXPECT_EQ(sides.forceRewardData[0].winState, WinState::Lose);
    EXPECT_EQ(sides.forceRewardData[1].winState, WinState::Win);
    EXPECT_TRUE(sides.IsLose());
}

TEST(InvasionRankingModel, ReachedLinesAreCompletedFromTheirThreshold) {
    Response_invasion_reward reward;
    // Each line starts with its threshold, receivable flag and reward id. With 700 points, 100 is
    // passed and not receivable, so it is Completed; 500 can still be claimed; 1000 is not
    // reached. The first and last both carry flag 0, so the points are needed to tell claimed from
    // unreached.
    reward.reachedRewardList =
        InvResReachedRewardInfo{700, 0, Type::AllRanking, {{100, 0, 1, {}}, {500, 1, 2, {}}, {1000, 0, 3, {}}}};
    InvasionReachedRewardInfo info;
    info.InitializeReachedRewardData(reward);
    const auto& lines = info.reachedRewardData.rewardNodeDatas;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].targetRewardState, InvasionRewardState::Completed);
    EXPECT_TRUE(lines[1].isReceivable);
    EXPECT_EQ(lines[1].rewardId, 2);
    EXPECT_EQ(lines[2].targetRewardState, InvasionRewardState::Default);
    EXPECT_EQ(lines[2].targetRewardType, InvasionRewardType::Point);

    InvasionReachedRewardInfo none;
    none.InitializeReachedRewardData(Response_invasion_reward{});
    EXPECT_FALSE(none.IsEnable());
}

TEST(InvasionRankingModel, NoWinnerIsADrawForBothSides) {
    InvasionForceRewardInfo info;
    info.InitializeForceRewardInfo(
        {InvasionSide::None, InvasionSide::Drevan, {{InvasionSide::Drevan, 1, 1, {}}, {InvasionSide::Human, 1, 1, {}}}},
        {});
    EXPECT_TRUE(info.IsDraw());
    for (const InvasionForceRewardData& side : info.forceRewardData) {
        EXPECT_EQ(side.winState, InvasionForceRewardData::WinState::Draw);
    }
}

} // namespace
} // namespace drevan

#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_windows.h"

namespace drevan {
namespace {

InvasionRewardData Lines(uint64_t myPoint, std::vector<std::pair<uint64_t, bool>> lines) {
    InvasionRewardData data;
    data.myPoint = myPoint;
    for (const auto& [threshold, receivable] : lines) {
        InvasionRewardNodeData& line = data.rewardNodeDatas.emplace_back();
        line.arrivalValue = threshold;
        line.isReceivable = receivable;
    }
    return data;
}

TEST(InvasionReachedRewards, TheListOpensAtTheFirstClaimableLineElseTheLastReached) {
    struct Case {
        uint64_t points;
        std::vector<std::pair<uint64_t, bool>> lines;
        int index;
        bool claimable;
    };
    // A claimable line wins over the last reached one: 2000 points reach all three lines of the
    // last case, yet index 0 is expected. With nothing claimable, 700 points stop at the 500 line,
    // index 1. 50 points reach no line, and the index falls back to 0.
    const Case cases[] = {
        {700, {{100, false}, {500, true}, {1000, false}}, 1, true},
        {700, {{100, false}, {500, false}, {1000, false}}, 1, false},
        {50, {{100, false}, {500, false}}, 0, false},
        {2000, {{100, true}, {500, true}, {1000, false}}, 0, true},
    };
    for (const Case& c : cases) {
        const auto [index, claimable] = InvasionReachedRewardWindow::ScanLines(Lines(c.points, c.lines));
        EXPECT_EQ(index, c.index) << c.points;
        EXPECT_EQ(claimable, c.claimable) << c.points;
    }
}

TEST(InvasionReachedRewards, APaidClaimIsMergedByItemInOrderOfFirstAppearance) {
    Response_getreward_invasion res;
    // Both paid lines hold item 1 of category 4, with different third numbers, and still merge
    // into one entry of 100 + 50 = 150. Item 10234 appears after it and stays second.
    res.reachRewardList.reachReward = {{100, 0, 1, {{4, 1, 3, 100}}}, {500, 0, 2, {{4, 1, 0, 50}, {1, 10234, 0, 1}}}};
    const InvasionGetRewardInfo paid(res);
    ASSERT_EQ(paid.rewardData.size(), 2u);
    EXPECT_EQ(paid.rewardData[1].rewardId, 2);
    const std::vector<SeverItemData> merged = paid.MergedItems();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].category, 4);
    EXPECT_EQ(merged[0].amount, 150);
    EXPECT_EQ(merged[0].itemLevel, 1);
    EXPECT_EQ(merged[1].itemId, 10234);
    EXPECT_EQ(merged[1].amount, 1);
}

} // namespace
} // namespace drevan
