/*
 * Defines the speed modes of the game, from `Speedx1` to `Max`.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(GameSpeedMode, Speedx1, Speedx2, Max);

} // namespace drevan
