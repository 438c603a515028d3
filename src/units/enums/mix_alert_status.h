#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Whether the player watches a unit's weapon materials, and whether they are all at hand.
ENUM(MixAlertStatus, Off, On, OnAndPossible);

} // namespace drevan
