#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// A side of the war. `Jestwood` appears only in raids and on the map's cinematics.
ENUM(InvasionSide, None, Drevan, Human, Jestwood = 99, Max);

} // namespace drevan
