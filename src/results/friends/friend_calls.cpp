#include "results/friends/friend_calls.h"

namespace drevan {

SCHEMA(FriendUserRequest, FIELDS(friendUserId));
SCHEMA(FriendListsResponse, FIELDS(friends, receiveFriends, requestFriends));
SCHEMA(Response_friend_search, FIELD_AS(friendData, "friend"));
SCHEMA(Response_friend_getReceiveList, FIELDS(friendDatas));

void FriendListsResponse::ApplyTo(UserFriendListData& lists) const {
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

} // namespace drevan
