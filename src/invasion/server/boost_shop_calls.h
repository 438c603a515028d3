#pragma once

#include "invasion/server/boost_records.h"
#include "invasion/server/invasion_calls.h"
#include "shell/player/user_data.h"
#include "units/player/player_records.h"

// The boost shop: what it offers, and a purchase, which puts the boost in use at once.
namespace drevan {

struct InvasionBoostShopData;

using Request_boostlist = QvApiRequestBase;

struct Response_boostlist : QvApiResponseBase {
    /// In the order that the shop lists them.
    std::vector<InvResBoostShopItemEffect> itemEffects;
    RECORD(Response_boostlist, QvApiResponseBase);
};

struct Request_useboost : InvasionRequest {
    int effectShopId = 0;
    RECORD(Request_useboost, InvasionRequest);
};

/// With the player's counters and items after paying; of the event's state only the boosts in use count.
struct Response_useboost : QvApiResponseBase {
    int coin = 0;
    /// Absent when the server leaves it out: the player's own counters then stand as they were.
    std::optional<UserData> player;
    ServerItemList items;
    InvResInvasion invasionInfo;
    RECORD(Response_useboost, QvApiResponseBase);
};

namespace QvApi {

inline Request_boostlist Create_boostlist() {
    return {};
}
inline constexpr Endpoint<Request_boostlist, Response_boostlist> Call_boostlist{"/itemeffectshop/getlist"};

Request_useboost Create_useboost(const InvasionBoostShopData& offer);
inline constexpr Endpoint<Request_useboost, Response_useboost> Call_useboost{"/itemeffectshop/deal"};

} // namespace QvApi

} // namespace drevan
