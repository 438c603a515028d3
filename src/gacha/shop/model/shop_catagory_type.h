#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The parts of the shop. Only Recover and Extension have rows of the stone catalog; Point and Item have pages of
/// their own.
ENUM(ShopCatagoryType, Special = 2, Event, PvP, Edit, Recover, Extension, Point, Item, Max);

} // namespace drevan
