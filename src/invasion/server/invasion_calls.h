/*
 * Declares the calls that concern the event as a whole: fetching its state, joining or pre-joining
 * a side, and reading or reporting the guides seen. Each call pairs a Create function, which
 * builds the request, with an Endpoint constant that ties the request and answer types to a path.
 * The login and join requests derive from InvasionRequest and so start out with an event id, while
 * the tutorial's requests carry none. Answers derived from InvasionResponse bring the event's
 * whole state.
 */
#pragma once

#include "api/gateway.h"
#include "invasion/server/invasion_records.h"
#include "invasion/server/invasion_request.h"
#include "invasion/server/notice_records.h"

namespace drevan {

struct Request_invasion_login : InvasionRequest {
    /// The server sends the activity after this time.
    int requestUtcTime = 0;
    RECORD(Request_invasion_login, InvasionRequest);
};

/// An answer that brings the whole state of the event.
struct InvasionResponse : QvApiResponseBase {
    InvResInvasion invasionInfo;
    RECORD(InvasionResponse, QvApiResponseBase);
};

// Adds the log entries and the pages to pop up to the event's state.
struct Response_invasion_login : InvasionResponse {
    std::vector<InvResActivity> activity;
    std::vector<InvResPopup> popupInformations;
    RECORD(Response_invasion_login, InvasionResponse);
};

struct Request_invasion_join : InvasionRequest {
    // An InvasionSide as its number; Create_join_invasion does the cast.
    int forceType = 0;
    RECORD(Request_invasion_join, InvasionRequest);
};

/// The event's state once the player has taken a side.
struct Response_invasion_join : InvasionResponse {
    RECORD(Response_invasion_join, InvasionResponse);
};

using Request_invasion_prejoin = Request_invasion_join;

// Unlike the answer to a join, this brings only the player's part, not the event's whole state.
struct Response_invasion_prejoin : QvApiResponseBase {
    InvResUser user;
    RECORD(Response_invasion_prejoin, QvApiResponseBase);
};

using Request_invasion_tutorial_getfinish = QvApiRequestBase;

struct Response_invasion_tutorial_getfinish : QvApiResponseBase {
    /// The guides that the player has seen.
    std::vector<int> descriptionIds;
    RECORD(Response_invasion_tutorial_getfinish, QvApiResponseBase);
};

struct Request_invasion_tutorial_finish : QvApiRequestBase {
    // The guide ids as JSON text, which Create_invasion_tutorial_finish makes from the list.
    std::string descriptionIdsJson;
    RECORD(Request_invasion_tutorial_finish, QvApiRequestBase);
};

using Response_invasion_tutorial_finish = QvApiResponseBase;

namespace QvApi {

Request_invasion_login Create_login_invasion();
inline constexpr Endpoint<Request_invasion_login, Response_invasion_login> Call_login_invasion{"/invasion/info/get"};

Request_invasion_join Create_join_invasion(InvasionSide side);
inline constexpr Endpoint<Request_invasion_join, Response_invasion_join> Call_join_invasion{"/invasion/force/join"};

// An alias is enough because both requests are one type; only the path and the answer differ.
inline constexpr auto& Create_prejoin_invasion = Create_join_invasion;
inline constexpr Endpoint<Request_invasion_prejoin, Response_invasion_prejoin> Call_prejoin_invasion{
    "/invasion/preregist/join"};

inline Request_invasion_tutorial_getfinish Create_invasion_tutorial_getFinish() {
    return {};
}
inline constexpr Endpoint<Request_invasion_tutorial_getfinish, Response_invasion_tutorial_getfinish>
    Call_invasion_tutorial_getFinish{"/invasion/tutorial/getFinish"};

Request_invasion_tutorial_finish Create_invasion_tutorial_finish(const std::vector<int>& descriptionIds);
inline constexpr Endpoint<Request_invasion_tutorial_finish, Response_invasion_tutorial_finish>
    Call_invasion_tutorial_finish{"/invasion/tutorial/finish"};

} // namespace QvApi

} // namespace drevan
