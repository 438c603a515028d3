#pragma once

#include "api/gateway.h"
#include "units/party/friend_data.h"

namespace drevan {

/// A friend call about one other player, whose id travels in decimal digits.
struct FriendUserRequest : QvApiRequestBase {
    FriendUserRequest() = default;
    explicit FriendUserRequest(int64_t friendId) : friendUserId(std::to_string(friendId)) {}

    std::string friendUserId;
    RECORD(FriendUserRequest, QvApiRequestBase);
};

using Request_friend_getList = QvApiRequestBase;
using Request_friend_allCancel = QvApiRequestBase;
using Request_friend_allReject = QvApiRequestBase;
using Request_friend_getReceiveList = QvApiRequestBase;
using Request_friend_request = FriendUserRequest;
using Request_friend_cancel = FriendUserRequest;
using Request_friend_accept = FriendUserRequest;
using Request_friend_reject = FriendUserRequest;
using Request_friend_remove = FriendUserRequest;
using Request_friend_search = FriendUserRequest;

/// The player's lists that an answer brings back: each replaces the one of the player's lists that it names, and an
/// absent one leaves it.
struct FriendListChanges {
    std::optional<FriendDataList> friends;
    std::optional<FriendDataList> receiveFriends;
    std::optional<FriendDataList> requestFriends;

    void ApplyTo(UserFriendListData& lists) const;
};

/// All three lists, which make the player's lists anew.
struct Response_friend_getList : QvApiResponseBase {
    std::optional<FriendDataList> friends;
    std::optional<FriendDataList> receiveFriends;
    std::optional<FriendDataList> requestFriends;

    /// The player's lists as this answer gives them; an absent list is an empty one.
    std::shared_ptr<UserFriendListData> Lists() const;
    RECORD(Response_friend_getList, QvApiResponseBase);
};

/// The requests the player has sent, after sending one.
struct Response_friend_request : QvApiResponseBase {
    std::optional<FriendDataList> requestFriends;

    FriendListChanges Changes() const { return {.requestFriends = requestFriends}; }
    RECORD(Response_friend_request, QvApiResponseBase);
};

/// The requests the player has sent, after calling one off.
struct Response_friend_cancel : QvApiResponseBase {
    std::optional<FriendDataList> requestFriends;

    FriendListChanges Changes() const { return {.requestFriends = requestFriends}; }
    RECORD(Response_friend_cancel, QvApiResponseBase);
};

using Response_friend_allCancel = QvApiResponseBase;

/// The friends, one more, and the requests still waiting.
struct Response_friend_accept : QvApiResponseBase {
    std::optional<FriendDataList> friends;
    std::optional<FriendDataList> receiveFriends;

    FriendListChanges Changes() const { return {.friends = friends, .receiveFriends = receiveFriends}; }
    RECORD(Response_friend_accept, QvApiResponseBase);
};

/// The requests still waiting, one fewer.
struct Response_friend_reject : QvApiResponseBase {
    std::optional<FriendDataList> receiveFriends;

    FriendListChanges Changes() const { return {.receiveFriends = receiveFriends}; }
    RECORD(Response_friend_reject, QvApiResponseBase);
};

/// The requests still waiting, which is none.
struct Response_friend_allReject : QvApiResponseBase {
    std::optional<FriendDataList> receiveFriends;

    FriendListChanges Changes() const { return {.receiveFriends = receiveFriends}; }
    RECORD(Response_friend_allReject, QvApiResponseBase);
};

/// The friends, one fewer.
struct Response_friend_remove : QvApiResponseBase {
    std::optional<FriendDataList> friends;

    FriendListChanges Changes() const { return {.friends = friends}; }
    RECORD(Response_friend_remove, QvApiResponseBase);
};

struct Response_friend_search : QvApiResponseBase {
    /// One player, not a list.
    std::shared_ptr<FriendData> friendData;
    RECORD(Response_friend_search, QvApiResponseBase);
};

struct Response_friend_getReceiveList : QvApiResponseBase {
    FriendDataList friendDatas;
    RECORD(Response_friend_getReceiveList, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_friend_getList, Response_friend_getList> Call_friend_getList{"/friend/getlist"};
inline constexpr Endpoint<Request_friend_request, Response_friend_request> Call_friend_request{"/friend/request"};
inline constexpr Endpoint<Request_friend_cancel, Response_friend_cancel> Call_friend_cancel{"/friend/cancel"};
inline constexpr Endpoint<Request_friend_allCancel, Response_friend_allCancel> Call_friend_allCancel{
    "/friend/cancel/all"};
inline constexpr Endpoint<Request_friend_accept, Response_friend_accept> Call_friend_accept{"/friend/accept"};
inline constexpr Endpoint<Request_friend_reject, Response_friend_reject> Call_friend_reject{"/friend/reject"};
inline constexpr Endpoint<Request_friend_allReject, Response_friend_allReject> Call_friend_allReject{
    "/friend/reject/all"};
inline constexpr Endpoint<Request_friend_remove, Response_friend_remove> Call_friend_remove{"/friend/remove"};
inline constexpr Endpoint<Request_friend_search, Response_friend_search> Call_friend_search{"/friend/search"};
} // namespace QvApi

} // namespace drevan
