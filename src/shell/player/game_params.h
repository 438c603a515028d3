#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The server's multipliers on the experience that a material unit gives.
struct MixParams {
    float baseDrevanBonusCoefficient = 0;
    float sameTypeBonusCoefficient = 0;
    RECORD(MixParams);
};

/// How far the shop's extensions may go.
struct ShopParams {
    int expandMaxUnit = 0;
    int expandMaxFriend = 0;
    RECORD(ShopParams);
};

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
