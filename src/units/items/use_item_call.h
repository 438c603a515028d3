#pragma once

#include "api/gateway.h"
#include "shell/player/user_data.h"
#include "units/items/boost_data.h"
#include "units/player/player_records.h"

namespace drevan {

struct Request_player_useitem_common : QvApiRequestBase {
    int itemCategory = 0;
    int itemId = 0;
    int itemAmount = 0;
    RECORD(Request_player_useitem_common, QvApiRequestBase);
};

/// All that the player has, and all the effects in force, after using an item.
struct Response_player_useitem_common : QvApiResponseBase {
    /// Absent when the server leaves it out: the player's own counters then stand as they were.
    std::optional<UserData> player;
    ServerItemList items;
    std::vector<BoostData> itemEffects;
    RECORD(Response_player_useitem_common, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_player_useitem_common, Response_player_useitem_common> Call_player_useitem_common{
    "player/useitem/common"};
}

} // namespace drevan
