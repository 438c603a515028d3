#pragma once

#include "gacha/shop/shop_records.h"
#include "party/growth/growth_params.h"

namespace drevan {

/// The limits of the player's own counters.
struct PalyerParams {
    int secondPerPvPTicket = 0;
    int maxFriendPoint = 0;
    RECORD(PalyerParams);
};

/// How many friend requests may wait.
struct FriendParams {
    int maxFriendRequest = 0;
    int maxFriendReceive = 0;
    RECORD(FriendParams);
};

/// The numbers that the server sets.
struct GameParams {
    MixParams mix;
    PalyerParams player;
    ShopParams shop;
    /// "friend" on the wire.
    FriendParams friends;
    RECORD(GameParams);
};

} // namespace drevan
