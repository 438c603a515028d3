/*
 * Checks the rankings of an invasion, the rewards for points and places, and the list of past
 * events. The tests set the player's points, and in one case a crowd of rivals, through server
 * commands and then compare what separate endpoints say of the same standing. The ranking, the
 * invasion info and the reward answer have to agree on place, points and wards led. Claims change
 * what later calls report, so the order of calls within a test matters.
 */
#include "sandbox_test.h"

#include "api/codec/obfuscator.h"

namespace drevan::sandbox {
namespace {

// The invasion that is running when a test begins; the last test moves it into the history.
constexpr int kEvent = 3;

TEST_F(SandboxTest, EveryKindOfRankingIsInAllThreeListsWithThePlayerAmongTheRivals) {
    SignIn("ranked");
    server.Command("points 30500");
    const Json res = Ok("invasion/ranking", {{"invasionId", kEvent}});
    for (const char* list : {"topRanking", "nearRanking"}) {
        ASSERT_EQ(res.at(list).size(), 4u) << list;
        // The kinds stand in order, kind 1 at index 0, and the lookups with kind - 1 in these
        // tests depend on it.
        for (int kind = 1; kind <= 4; ++kind) {
            EXPECT_EQ(res.at(list).at(kind - 1).at("rankType"), kind) << list;
        }
    }
    ASSERT_EQ(res.at("myRanking").at("myRankingList").size(), 4u);
    const Json& mine = res.at("myRanking").at("myRankingList").at(0);
    EXPECT_EQ(mine.at("place"), 31);
    // Around the player: ten on either side, the player in the middle.
    const Json& near = res.at("nearRanking").at(0).at("users");
    // Ten above, the player and ten below make 21, so the player is at index 10.
    ASSERT_EQ(near.size(), 21u);
    EXPECT_EQ(near.at(10).at("userId"), res.at("myRanking").at("userId"));
    EXPECT_EQ(near.at(10).at("place"), 31);
    // The invasion's own rank agrees.
    EXPECT_EQ(Ok("invasion/info/get").at("invasionInfo").at("user").at("invasionPointRank"), 31);
    EXPECT_EQ(Code("invasion/ranking", {{"invasionId", 99}}), 3001);
}

TEST_F(SandboxTest, ACrowdOfRivalsIsRankedWholeFromTheTopAndGoesAgain) {
    SignIn("ranked");
    server.Command("points 30500");
    server.Command("ranking-crowd 1000");
    const Json crowded = Ok("invasion/ranking", {{"invasionId", kEvent}});
    for (int kind = 1; kind <= 4; ++kind) {
        const Json& users = crowded.at("topRanking").at(kind - 1).at("users");
        // The crowd of 1000 and the player. The top list holds them all here, not just the leading
        // part.
        ASSERT_EQ(users.size(), 1001u) << kind;
        // Best first, and every point above nothing: the crowd spreads below the best of the settings.
        for (size_t i = 1; i < users.size(); ++i) {
            // Equal points are allowed, but places still run on without a gap or a repeat: the
            // user at index i has place i + 1. ASSERT stops at the first bad row instead of
            // reporting up to a thousand.
            ASSERT_GE(users.at(i - 1).at("point"), users.at(i).at("point")) << kind << " " << i;
            ASSERT_EQ(users.at(i).at("place"), int(i) + 1);
        }
        EXPECT_GT(users.back().at("point"), 0) << kind;
    }
    // Written ahead of the rest of the answer, the rows read as the document would have written them.
    std::string text = Obfuscator::Decrypt(
        server.Post("invasion/ranking", Form({{"invasionId", kEvent}}), {"X-App-Version: 1.0.0"}).body);
    // The decrypted text can end in zero bytes, which are not part of the JSON and would spoil the
    // comparison.
    text.erase(text.find_last_not_of('\0') + 1);
    // Parsing and dumping give back the same bytes only if spacing, escapes and number format are
    // what dump itself would write.
    EXPECT_EQ(Json::parse(text).dump(), text);
    // Places count from 1 and the array from 0, so place 31 is found at index 30.
    const int place = crowded.at("myRanking").at("myRankingList").at(0).at("place");
    EXPECT_EQ(crowded.at("topRanking").at(0).at("users").at(size_t(place - 1)).at("userId"),
              crowded.at("myRanking").at("userId"));
    EXPECT_THROW(server.Command("ranking-crowd -1"), std::runtime_error);
    // The rows are written again only once the player's standing in them changes: their name, here.
    EXPECT_EQ(Ok("invasion/ranking", {{"invasionId", kEvent}}).at("topRanking"), crowded.at("topRanking"));
    // A new name changes neither points nor place, so rows kept from before would show up only by
    // the old name.
    Ok("player/namechange", {{"name", "Renamed"}});
    const Json renamed = Ok("invasion/ranking", {{"invasionId", kEvent}});
    for (const char* list : {"topRanking", "nearRanking"}) {
        for (const Json& ranking : renamed.at(list)) {
            const Json& users = ranking.at("users");
            // Looks the player up by user id through the projection, since the position differs
            // between the lists.
            const auto self = std::ranges::find(users, crowded.at("myRanking").at("userId"),
                                                [](const Json& user) { return user.at("userId"); });
            ASSERT_NE(self, users.end()) << list;
            EXPECT_EQ(self->at("name"), "Renamed") << list;
        }
    }
    // The rewards name the same place and points in each kind, in the crowd and without points.
    for (const char* points : {"points 30500", "points 0"}) {
        server.Command(points);
        const Json ranking = Ok("invasion/ranking", {{"invasionId", kEvent}});
        const Json rewards = Ok("invasion/ranking/reward", {{"invasionId", kEvent}});
        for (int kind = 1; kind <= 4; ++kind) {
            const Json& mine = ranking.at("myRanking").at("myRankingList").at(kind - 1);
            const Json& reward = rewards.at("rankingList").at(kind - 1);
            EXPECT_EQ(reward.at("myRank"), mine.at("place")) << points << " " << kind;
            EXPECT_EQ(reward.at("myPoint"), mine.at("point")) << points << " " << kind;
        }
        EXPECT_EQ(rewards.at("forceSetting"), Ok("invasion/info/get").at("invasionInfo").at("forceSetting"));
    }

    // A crowd of 0 takes the extra rivals away, and the top list is back to 50 users.
    server.Command("ranking-crowd 0");
    EXPECT_EQ(Ok("invasion/ranking", {{"invasionId", kEvent}}).at("topRanking").at(0).at("users").size(), 50u);
}

TEST_F(SandboxTest, AReachedRewardIsPaidOnceWhetherClaimedAloneOrWithTheRest) {
    SignIn("ranked");
    server.Command("points 10000");
    // Asks the server anew on each call, so it shows the effect of the claim made just before.
    const auto waiting = [&] { return Ok("invasion/info/get").at("invasionInfo").at("reachRewardBadge").get<int>(); };
    EXPECT_EQ(waiting(), 3);
    // 10000 points reach three rewards, and number 4 is not among them. This refusal differs from
    // the one below for a reward that was already paid.
    EXPECT_EQ(Code("invasion/ranking/getspecifiedreward", {{"invasionId", kEvent}, {"reachRewardId", 4}}), 3102);

    const Json one = Ok("invasion/ranking/getspecifiedreward", {{"invasionId", kEvent}, {"reachRewardId", 2}});
    ASSERT_EQ(one.at("reachRewardList").at("reachReward").size(), 1u);
    EXPECT_EQ(one.at("reachRewardList").at("reachReward").at(0).at("rewardId"), 2);
    EXPECT_EQ(waiting(), 2);
    EXPECT_EQ(Code("invasion/ranking/getspecifiedreward", {{"invasionId", kEvent}, {"reachRewardId", 2}}), 3101);

    const Json rest = Ok("invasion/ranking/getreward", {{"invasionId", kEvent}});
    // One of the three was claimed alone, so 3 - 1 = 2 are left for the joint claim.
    EXPECT_EQ(rest.at("reachRewardList").at("reachReward").size(), 2u);
    EXPECT_EQ(waiting(), 0);
    // With nothing left, the joint claim still succeeds and gives an empty list, while a repeated
    // single claim is an error.
    EXPECT_TRUE(
        Ok("invasion/ranking/getreward", {{"invasionId", kEvent}}).at("reachRewardList").at("reachReward").empty());

    const Json rewards = Ok("invasion/ranking/reward", {{"invasionId", kEvent}});
    for (const Json& node : rewards.at("reachedRewardList").at("reachReward")) {
        EXPECT_EQ(node.at("isReceivable"), 0) << node.dump();
    }
    EXPECT_EQ(rewards.at("rankingList").size(), 4u);
}

TEST_F(SandboxTest, EachSideIsCreditedWithTheWardsItLeadsOnTheMap) {
    SignIn("ranked");
    // The map's own figures for each ward, the whole city's (99) aside.
    const Json map = Ok("invasion/info/get").at("invasionInfo").at("warStatus").at("condition");
    // Ward number first, then side, to the points of that side in that ward.
    std::map<int, std::map<int, std::uint64_t>> points;
    for (const Json& ward : map) {
        if (ward.at("areaNumber") != 99) {
            points[ward.at("areaNumber")][ward.at("forceType")] = ward.at("invasionPoint");
        }
    }
    ASSERT_EQ(points.size(), 23u);
    std::map<int, int> ahead;
    for (auto& [number, sides] : points) {
        // A tie counts for neither side. A side without an entry in the ward is created with 0
        // points by the lookup.
        ahead[1] += sides[1] > sides[2];
        ahead[2] += sides[2] > sides[1];
    }
    // Without a single ward led, the comparison below would be between zeros and prove nothing.
    ASSERT_GT(ahead[1] + ahead[2], 0);

    const Json sides = Ok("invasion/ranking/reward", {{"invasionId", kEvent}}).at("forcereward").at(0).at("condition");
    ASSERT_EQ(sides.size(), 2u);
    for (const Json& side : sides) {
        EXPECT_EQ(side.at("invasionAreaNum"), ahead[side.at("forceType")]) << side.dump();
    }
}

TEST_F(SandboxTest, PastEventsAreListedAndRanked) {
    SignIn("ranked");
    const Json past = Ok("invasion/info/get").at("invasionInfo").at("invasionPastSchedule");
    ASSERT_EQ(past.size(), 2u);
    // Taken from the list, so the test does not depend on the numbers of past events.
    const int id = past.at(0).at("invasionId");
    EXPECT_EQ(Ok("invasion/ranking", {{"invasionId", id}}).at("myRanking").at("myRankingList").at(0).at("point"),
              18400);
    EXPECT_EQ(Ok("invasion/ranking/reward", {{"invasionId", id}}).at("forcereward").at(0).at("winForceType"), 1);
    // Once the event is over, it leads the history.
    server.Command("invasion preparation");
    EXPECT_EQ(Ok("invasion/info/get").at("invasionInfo").at("invasionPastSchedule").at(0).at("invasionId"), kEvent);
}

} // namespace
} // namespace drevan::sandbox
