#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a unit is for: fighting in a party, being dispatched, or being fed to another.
ENUM(UnitRole, None, PartyEdit, Order, Material);

} // namespace drevan
