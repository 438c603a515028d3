#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// How a settled hit lands.
ENUM(DamageActionType, Normal, Avoid, Shield, Critical, Max);

} // namespace drevan
