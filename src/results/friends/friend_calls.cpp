/*
 * Lists the fields of the friend calls' requests and answers, and copies the lists that an answer
 * carries into the player's own.
 */
#include "results/friends/friend_calls.h"

namespace drevan {

SCHEMA(FriendUserRequest, FIELDS(friendUserId));
SCHEMA(Response_friend_getList, FIELDS(friends, receiveFriends, requestFriends));
SCHEMA(Response_friend_request, FIELDS(requestFriends));
SCHEMA(Response_friend_cancel, FIELDS(requestFriends));
SCHEMA(Response_friend_accept, FIELDS(friends, receiveFriends));
SCHEMA(Response_friend_reject, FIELDS(receiveFriends));
SCHEMA(Response_friend_allReject, FIELDS(receiveFriends));
SCHEMA(Response_friend_remove, FIELDS(friends));
// The member is `friendData`, but its name in the answer is "friend"; renaming the member must not
// change that.
SCHEMA(Response_friend_search, FIELD_AS(friendData, "friend"));
SCHEMA(Response_friend_getReceiveList, FIELDS(friendDatas));

void FriendListChanges::ApplyTo(UserFriendListData& lists) const {
    if (friends) {
        lists.friendList = *friends;
    }
    if (receiveFriends) {
        lists.approvalList = *receiveFriends;
    }
    if (requestFriends) {
        lists.requestList = *requestFriends;
    }
}

std::shared_ptr<UserFriendListData> Response_friend_getList::Lists() const {
    // Starts from a new object, so nothing of the player's earlier lists survives a full fetch.
    auto lists = std::make_shared<UserFriendListData>();
    FriendListChanges{friends, receiveFriends, requestFriends}.ApplyTo(*lists);
    return lists;
}

} // namespace drevan
