/*
 * Checks through server requests how an achievement moves from unreached, status 0, to reached, 1,
 * and received, 2. Both tests begin with a freshly signed-in ranked account and look entries up by
 * id in the lists the server answers with.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class AchievementsTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
    }

    // Gives a null Json when no entry has the id.
    Json Find(const Json& list, int id) {
        for (const Json& achievement : list) {
            if (achievement.at("id") == id) {
                return achievement;
            }
        }
        return nullptr;
    }
};

TEST_F(AchievementsTest, ProgressBordersAndStatusComeFromTheAccount) {
    const Json list = Ok("player/achieve/list").at("achieve");
    EXPECT_EQ(Find(list, 6).at("status"), 1); // rank 10, and the player is 12
    EXPECT_EQ(Find(list, 3).at("progress"), 12);
    EXPECT_EQ(Find(list, 3).at("status"), 0);
    EXPECT_LT(Find(list, 12).at("expireUtcTime"), 2145884399);
    server.Command("achieve-count 5 1");
    EXPECT_EQ(Find(Ok("player/achieve/list").at("achieve"), 5).at("status"), 1);
}

TEST_F(AchievementsTest, ARewardIsReceivedOnceAndIdZeroTakesEveryReachedOne) {
    const Json one = Ok("player/achieve/receive", {{"achieveId", 6}, {"category", 1}});
    EXPECT_EQ(one.at("jewel"), 300);
    EXPECT_EQ(one.at("body"), "You received the reward of one achievement.");
    EXPECT_EQ(Find(one.at("achieve"), 6).at("status"), 2);
    // Read after the first reward is taken, so it is also the number of rewards that id 0 has to
    // pay out below.
    const int waiting = one.at("clearedAchieveCount");
    EXPECT_EQ(one.at("updateNotice").at("achieveRewardCount"), waiting);
    EXPECT_EQ(Code("player/achieve/receive", {{"achieveId", 6}, {"category", 1}}), 1000);
    const Json all = Ok("player/achieve/receive", {{"achieveId", 0}, {"category", 1}});
    EXPECT_EQ(all.at("clearedAchieveCount"), 0);
    EXPECT_EQ(all.at("body"), "You received the rewards of " + std::to_string(waiting) + " achievements.");
    // With nothing waiting, the request for all rewards would have proved nothing.
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(Code("player/achieve/receiveall"), 1000);
}

} // namespace
} // namespace drevan::sandbox
