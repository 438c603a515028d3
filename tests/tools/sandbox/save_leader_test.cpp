/*
 * Checks that player/saveleader accepts a unit the player owns and refuses an unknown serial.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class SaveLeaderTest : public SandboxTest {};

TEST_F(SaveLeaderTest, AnOwnedUnitBecomesTheLeaderAndAnyOtherIsRefused) {
    SignIn("ranked");
    const Json units = Ok("player/getdata").at("units");
    // The last unit in the list is picked, and the later reads compare against its serial, so a
    // refused call that still overwrote the leader would show.
    const std::int64_t chosen = units.back().at("no");
    EXPECT_EQ(Ok("player/saveleader", {{"leaderUnitNo", chosen}}).at("leaderUnitNo"), chosen);
    EXPECT_EQ(Ok("player/getdata").at("player").at("leaderUnitNo"), chosen);
    EXPECT_EQ(Code("player/saveleader", {{"leaderUnitNo", 999'999}}), 2000);
    EXPECT_EQ(Ok("player/getdata").at("player").at("leaderUnitNo"), chosen) << "a refusal changes nothing";
}

} // namespace
} // namespace drevan::sandbox
