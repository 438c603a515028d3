/*
 * Declares the calls by which a defeated player asks friends for help, withdraws that request, or
 * gets out alone. All seven send the same PvpRescueRequest, so only the endpoint tells them apart.
 * Asking and cancelling return just the rescue figures, while the three ways out return the
 * player's counters through a common base. The list of friends in need supplies the figures that a
 * rescue battle is started with.
 */
#pragma once

#include "api/gateway.h"
#include "pvp/server/pvp_records.h"

// Getting out after a defeat, and getting friends out.
namespace drevan {

/// The request of all these calls.
struct PvpRescueRequest : QvApiRequestBase {
    // A number here, while Request_pvp_startbattle_rescue wants the season as text.
    int pvpId = 0;
    RECORD(PvpRescueRequest, QvApiRequestBase);
};

using Request_pvp_rescue_getlist = PvpRescueRequest;
using Request_pvp_rescue_request = PvpRescueRequest;
using Request_pvp_rescue_cancel = PvpRescueRequest;
using Request_pvp_rescue_history = PvpRescueRequest;
using Request_pvp_escape_revive = PvpRescueRequest;
using Request_pvp_escape_retire = PvpRescueRequest;
using Request_pvp_escape_special = PvpRescueRequest;

struct Response_pvp_rescue_getlist : QvApiResponseBase {
    /// A friend who has called for help.
    struct WreckedUser {
        int64_t userId = 0;
        std::string name;
        int rank = 0;
        int pvpRate = 0;
        // This and rescueRequestNum have namesakes in Request_pvp_startbattle_rescue, which holds
        // them as strings; convert them when starting the rescue.
        int jailedNum = 0;
        int rescueRequestNum = 0;
        int rescueRequestId = 0;
        int rescueRequestExpireUtcTime = 0;
        DeckUnitDetail leaderUnit;
        RECORD(WreckedUser);
    };

    int pvpId = 0;
    std::vector<WreckedUser> users;
    RECORD(Response_pvp_rescue_getlist, QvApiResponseBase);
};

struct Response_pvp_rescue_request : QvApiResponseBase {
    int pvpId = 0;
    // Only the base part of PvpStanding. Medals and ranking are not in it, so update the three
    // rescue figures and leave the rest of the standing alone.
    PlayerRescueCountInfo player;
    RECORD(Response_pvp_rescue_request, QvApiResponseBase);
};

struct Response_pvp_rescue_cancel : QvApiResponseBase {
    int pvpId = 0;
    PlayerRescueCountInfo player;
    RECORD(Response_pvp_rescue_cancel, QvApiResponseBase);
};

struct Response_pvp_rescue_history : QvApiResponseBase {
    int pvpId = 0;
    // With body, the same pair of texts as a CounterReward, but held directly, so there is no
    // HasMessage() to call.
    std::string subject;
    std::string body;
    RECORD(Response_pvp_rescue_history, QvApiResponseBase);
};

/// Base of the answers to the three ways out.
struct PvpEscapeResponse : QvApiResponseBase {
    // Not optional, unlike the player in Response_pvp_treasure_open. A call fills only the
    // counters it may have changed, so a 0 in another one does not mean that the player has none
    // left.
    PvpPlayerCounters player;
    std::optional<NextReachedReward> nextReachedReward;
    RECORD(PvpEscapeResponse, QvApiResponseBase);
};

struct Response_pvp_escape_revive : PvpEscapeResponse {
    int pvpId = 0;
    // The change in medals, whereas the resulting total is pvpMedal in the player's counters.
    int gainPvPMedal = 0;
    RECORD(Response_pvp_escape_revive, PvpEscapeResponse);
};

/// Paid for with stones, whose count comes back among the player's counters.
struct Response_pvp_escape_special : PvpEscapeResponse {
    int pvpId = 0;
    int gainPvPMedal = 0;
    RECORD(Response_pvp_escape_special, PvpEscapeResponse);
};

// The counterpart of the other two ways out: it reports medals lost instead of gained, and has no
// pvpId.
struct Response_pvp_escape_retire : PvpEscapeResponse {
    int losePvPMedal = 0;
    RECORD(Response_pvp_escape_retire, PvpEscapeResponse);
};

namespace QvApi {
// The seven aliases name one request type, so the compiler accepts any of them for each endpoint;
// what differs is the path and the response.
inline constexpr Endpoint<Request_pvp_rescue_getlist, Response_pvp_rescue_getlist> Call_pvp_rescue_getlist{
    "pvp/rescue/getlist"};
inline constexpr Endpoint<Request_pvp_rescue_request, Response_pvp_rescue_request> Call_pvp_rescue_request{
    "pvp/rescue/request"};
inline constexpr Endpoint<Request_pvp_rescue_cancel, Response_pvp_rescue_cancel> Call_pvp_rescue_cancel{
    "pvp/rescue/cancel"};
inline constexpr Endpoint<Request_pvp_rescue_history, Response_pvp_rescue_history> Call_pvp_rescue_history{
    "pvp/rescue/history"};
inline constexpr Endpoint<Request_pvp_escape_revive, Response_pvp_escape_revive> Call_pvp_escape_revive{
    "pvp/escape/revive"};
inline constexpr Endpoint<Request_pvp_escape_retire, Response_pvp_escape_retire> Call_pvp_escape_retire{
    "pvp/escape/retire"};
inline constexpr Endpoint<Request_pvp_escape_special, Response_pvp_escape_special> Call_pvp_escape_special{
    "pvp/escape/special"};
} // namespace QvApi

} // namespace drevan
