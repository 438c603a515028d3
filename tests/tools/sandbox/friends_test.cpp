/*
 * Drives the friend endpoints as a signed-in player and checks the lists that come back after each
 * step. The counts rest on what the "ranked" account begins with: three friends, one request
 * received and one sent. Ok gives the answer to a call that has to succeed, and Code the error
 * number of one that has to be refused, so a change and the refusal of its repeat can be checked
 * in turn.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class FriendsTest : public SandboxTest {
protected:
    // The reply begins with the twelve-digit user id, and whatever follows is cut off before the
    // conversion.
    std::int64_t Other() { return std::stoll(server.Command("account ranked Pell").substr(0, 12)); }
    // The request carries the id as a string, although the lists answer with a number.
    Json With(std::int64_t id) { return {{"friendUserId", std::to_string(id)}}; }
};

TEST_F(FriendsTest, ARequestStandsOnBothSidesUntilItIsAccepted) {
    const SandboxProcess::Account me = SignIn("ranked");
    const Json lists = Ok("friend/getlist");
    EXPECT_EQ(lists.at("friends").size(), 3u);
    EXPECT_EQ(lists.at("receiveFriends").size(), 1u);
    EXPECT_EQ(lists.at("updateNotice").at("hasReceiveFriend"), 1);
    EXPECT_TRUE(lists.at("friends").at(0).at("leaderUnit").is_object());

    const std::int64_t other = Other();
    const Json found = Ok("friend/search", With(other));
    EXPECT_EQ(found.at("friend").at("name"), "Pell");
    EXPECT_EQ(found.at("friend").at("isFriend"), 0);
    // One request was out already, so this one makes two.
    EXPECT_EQ(Ok("friend/request", With(other)).at("requestFriends").size(), 2u);
    EXPECT_EQ(Code("friend/request", With(other)), 401);
    EXPECT_EQ(Code("friend/search", With(std::stoll(me.userId))), 411);
    EXPECT_EQ(Code("friend/search", With(100'000'000'000)), 400);

    // Somebody who was never asked cannot accept.
    SignIn("ranked");
    EXPECT_EQ(Code("friend/accept", With(std::stoll(me.userId))), 407);
}

TEST_F(FriendsTest, AcceptRejectAndRemoveChangeBothPlayers) {
    SignIn("ranked");
    const std::int64_t asker = Ok("friend/getlist").at("receiveFriends").at(0).at("userId");
    const Json accepted = Ok("friend/accept", With(asker));
    // The asker moves from one list to the other: 3 + 1 = 4 friends and nobody left waiting.
    EXPECT_EQ(accepted.at("friends").size(), 4u);
    EXPECT_TRUE(accepted.at("receiveFriends").empty());
    EXPECT_EQ(accepted.at("updateNotice").at("hasReceiveFriend"), 0);
    EXPECT_EQ(Ok("friend/remove", With(asker)).at("friends").size(), 3u);
    EXPECT_EQ(Code("friend/remove", With(asker)), 408);
    const std::int64_t asked = Ok("friend/getlist").at("requestFriends").at(0).at("userId");
    EXPECT_TRUE(Ok("friend/cancel", With(asked)).at("requestFriends").empty());
    EXPECT_EQ(Code("friend/cancel", With(asked)), 406);
}

TEST_F(FriendsTest, TheControlMakesANewPlayerAskEachTime) {
    SignIn("ranked");
    const std::int64_t first = std::stoll(server.Command("friend-request"));
    const std::int64_t second = std::stoll(server.Command("friend-request"));
    EXPECT_NE(first, second);
    const Json received = Ok("friend/getlist").at("receiveFriends");
    // The account's own request and the two new ones: 1 + 2 = 3.
    ASSERT_EQ(received.size(), 3u);
    for (const std::int64_t id : {first, second}) {
        EXPECT_TRUE(std::ranges::any_of(received, [&](const Json& asker) {
            return asker.at("userId") == id && asker.at("leaderUnit").is_object();
        })) << id;
    }
    EXPECT_EQ(Ok("friend/reject", With(first)).at("receiveFriends").size(), 2u);
    // Only the accepted player joins the three friends; the one rejected above adds nothing.
    EXPECT_EQ(Ok("friend/accept", With(second)).at("friends").size(), 4u);
}

} // namespace
} // namespace drevan::sandbox
