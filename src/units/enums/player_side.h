#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// `First` is the player's side.
ENUM(PlayerSide, First, Second, Max);

/// Who gives a side its orders.
ENUM(PlayerType, User, AI);

namespace PlayerSideUtility {

constexpr PlayerSide ToOtherSide(PlayerSide side) {
    return side == PlayerSide::First ? PlayerSide::Second : PlayerSide::First;
}

} // namespace PlayerSideUtility

} // namespace drevan
