#pragma once

#include "api/gateway.h"

namespace drevan {

/// Makes a unit the leader that other players see.
struct Request_party_leaderChange : QvApiRequestBase {
    /// The wire takes 32 bits: a serial beyond them is sent as its low half.
    int leaderUnitNo = 0;
    RECORD(Request_party_leaderChange, QvApiRequestBase);
};

struct Response_party_leaderChange : QvApiResponseBase {
    int leaderUnitNo = 0;
    RECORD(Response_party_leaderChange, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_party_leaderChange, Response_party_leaderChange> Call_party_leaderChange{
    "player/saveleader"};
} // namespace QvApi

} // namespace drevan
