#pragma once

#include "units/player/player_records.h"

namespace drevan {

/// What the server answers after the player has received presents or rewards: the new balances and the whole item
/// and unit lists.
struct ReceivedGoods {
    int jewel = 0;
    int coin = 0;
    int friendPoint = 0;
    const ServerItemList& items;
    const ServerUnitList& units;
};

/// Puts the balances into the header, replaces items and units, and rebuilds the decks. Units that arrived keep their
/// new marks: the newest arrival time becomes the one that the unit lists compare with.
void ApplyReceivedGoods(const ReceivedGoods& goods);

} // namespace drevan
