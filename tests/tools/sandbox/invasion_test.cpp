#include "sandbox_test.h"

namespace drevan::sandbox {
namespace {

TEST_F(SandboxTest, EveryRewardForPointsThatThePlayerHasReachedWaits) {
    SignIn("ranked");
    const auto waiting = [&] { return Ok("invasion/info/get").at("invasionInfo").at("reachRewardBadge").get<int>(); };
    EXPECT_EQ(waiting(), 0);
    server.Command("points 5000");
    EXPECT_EQ(waiting(), 2);
    server.Command("points 999");
    EXPECT_EQ(waiting(), 0);
    EXPECT_THROW(server.Command("points -1"), std::exception);
}

} // namespace
} // namespace drevan::sandbox
