/*
 * Checks that the invasion info keeps up with the player's points and lists the same event quests
 * as the player data.
 */
#include "sandbox_test.h"

namespace drevan::sandbox {
namespace {

TEST_F(SandboxTest, EveryRewardForPointsThatThePlayerHasReachedWaits) {
    SignIn("ranked");
    const auto waiting = [&] { return Ok("invasion/info/get").at("invasionInfo").at("reachRewardBadge").get<int>(); };
    EXPECT_EQ(waiting(), 0);
    server.Command("points 5000");
    EXPECT_EQ(waiting(), 2);
    // The command sets the points and does not add to them, so the badge falls back from 2 to 0.
    server.Command("points 999");
    EXPECT_EQ(waiting(), 0);
    EXPECT_THROW(server.Command("points -1"), std::exception);
}

TEST_F(SandboxTest, TheInvasionListsTheEventQuestsAsTheQuestBookDoes) {
    SignIn("ranked");
    const Json events = Ok("invasion/info/get").at("invasionInfo").at("quests").at("eventQuest");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events, Ok("player/getdata").at("quests").at("eventQuest"));
}

} // namespace
} // namespace drevan::sandbox
