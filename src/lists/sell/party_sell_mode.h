#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What the sell page sells.
ENUM(PartySellMode, Chara = 1, Order, MaterialItem);

} // namespace drevan
