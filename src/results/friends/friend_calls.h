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

/// Each list replaces the one of the player's lists that it names; an absent one leaves it.
struct FriendListsResponse : QvApiResponseBase {
    std::optional<FriendDataList> friends;
    std::optional<FriendDataList> receiveFriends;
    std::optional<FriendDataList> requestFriends;

    /// Puts the lists that came into `lists`.
    void ApplyTo(UserFriendListData& lists) const;
    RECORD(FriendListsResponse, QvApiResponseBase);
};

using Response_friend_getList = FriendListsResponse;
using Response_friend_request = FriendListsResponse;
using Response_friend_cancel = FriendListsResponse;
using Response_friend_allCancel = QvApiResponseBase;
using Response_friend_accept = FriendListsResponse;
using Response_friend_reject = FriendListsResponse;
using Response_friend_allReject = FriendListsResponse;
using Response_friend_remove = FriendListsResponse;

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
