/*
 * Sends friend calls to a sandbox server and checks that folding an answer into a kept set of
 * lists leaves the same players, in the same order, as a fresh list call returns. The fixture logs
 * in and loads the first lists; the long test then passes the changes of its calls to Apply and
 * goes on from the updated lists. Its steps depend on one another: the player accepted in one step
 * is the one removed in the next.
 */
#include "results/friends/friend_calls.h"
#include "shell/logged_in_fixture.h"

namespace drevan {
namespace {

// Reduces a list to its user ids in order, so that records read from two different answers compare
// by player; comparing the pointers themselves would compare addresses.
std::vector<int64_t> Ids(const FriendDataList& list) {
    std::vector<int64_t> ids;
    for (const auto& data : list) {
        ids.push_back(data->userId);
    }
    return ids;
}

/// Which lists an answer carries, in the order friends, received, sent.
std::string Carried(const FriendListChanges& changes) {
    return std::string(changes.friends ? "F" : "-") + (changes.receiveFriends ? "R" : "-") +
           (changes.requestFriends ? "S" : "-");
}

/// Each friend call answered by the sandbox and read into that call's own record: the lists the player keeps,
/// changed by each answer in turn, are at every step the lists the server holds.
class FriendAnswersTest : public LoggedInFixture {
protected:
    FriendAnswersTest() {
        Authenticate();
        lists = *Await(QvApi::Call_friend_getList)->Lists();
    }

    /// Puts an answer's lists into the kept ones, and compares them with a fresh list call's.
    void Apply(const FriendListChanges& changes, const std::string& carried) {
        // Checked apart from the ids, because an answer that left out an unchanged list would
        // still pass the comparisons below.
        EXPECT_EQ(Carried(changes), carried);
        changes.ApplyTo(lists);
        const auto fresh = Await(QvApi::Call_friend_getList)->Lists();
        EXPECT_EQ(Ids(lists.friendList), Ids(fresh->friendList));
        EXPECT_EQ(Ids(lists.approvalList), Ids(fresh->approvalList));
        EXPECT_EQ(Ids(lists.requestList), Ids(fresh->requestList));
    }

    int64_t NewPlayer(const std::string& name) { return std::stoll(server.Command("account ranked " + name)); }

    UserFriendListData lists;
};

TEST_F(FriendAnswersTest, EachCallReadsTheListsItsAnswerCarries) {
    ASSERT_EQ(lists.friendList.size(), 3u);
    ASSERT_EQ(lists.requestList.size(), 1u);
    EXPECT_NE(lists.friendList.front()->leaderUnit, nullptr);
    const int64_t rejected = std::stoll(server.Command("friend-request"));
    server.Command("friend-request");
    // The two requests were made by server commands, which bring no friend answer to apply, so the
    // kept lists are loaded again.
    lists = *Await(QvApi::Call_friend_getList)->Lists();
    ASSERT_EQ(lists.approvalList.size(), 3u);

    const std::vector<int64_t> waiting = Ids(lists.approvalList);
    // Takes a waiting player other than the one saved for the reject step. The size check above
    // guarantees that there is one, which the unchecked dereference needs.
    const int64_t asker = *std::ranges::find_if(waiting, [rejected](int64_t id) { return id != rejected; });
    // Accepting moves the player from one list to the other, so both come back: friends go from 3
    // to 4, received requests from 3 to 2.
    Apply(Await(QvApi::Call_friend_accept, Request_friend_accept(asker))->Changes(), "FR-");
    EXPECT_EQ(lists.friendList.size(), 4u);
    EXPECT_EQ(lists.approvalList.size(), 2u);
    Apply(Await(QvApi::Call_friend_remove, Request_friend_remove(asker))->Changes(), "F--");
    EXPECT_EQ(lists.friendList.size(), 3u);
    Apply(Await(QvApi::Call_friend_reject, Request_friend_reject(rejected))->Changes(), "-R-");
    EXPECT_EQ(lists.approvalList.size(), 1u);
    Apply(Await(QvApi::Call_friend_allReject)->Changes(), "-R-");
    EXPECT_TRUE(lists.approvalList.empty());

    const int64_t other = NewPlayer("Pell");
    Apply(Await(QvApi::Call_friend_request, Request_friend_request(other))->Changes(), "--S");
    EXPECT_EQ(lists.requestList.size(), 2u);
    Apply(Await(QvApi::Call_friend_cancel, Request_friend_cancel(other))->Changes(), "--S");
    EXPECT_EQ(lists.requestList.size(), 1u);
}

TEST_F(FriendAnswersTest, ASearchBringsOnePlayerAndCancellingAllBringsNoList) {
    const int64_t other = NewPlayer("Pell");
    const auto found = Await(QvApi::Call_friend_search, Request_friend_search(other));
    ASSERT_NE(found->friendData, nullptr);
    EXPECT_EQ(found->friendData->userId, other);
    EXPECT_EQ(found->friendData->name, "Pell");

    // This answer is not applied to anything, so its effect is read from a fresh call: the sent
    // requests are gone and the friends still match those the constructor loaded.
    Await(QvApi::Call_friend_allCancel);
    const auto fresh = Await(QvApi::Call_friend_getList)->Lists();
    EXPECT_TRUE(fresh->requestList.empty());
    EXPECT_EQ(Ids(fresh->friendList), Ids(lists.friendList));
}

} // namespace
} // namespace drevan
