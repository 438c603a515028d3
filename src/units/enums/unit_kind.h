#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The side that a unit belongs to.
ENUM(UnitKind, Drevan = 1, Investigator, Kestrin, General, Other, Max);

} // namespace drevan
