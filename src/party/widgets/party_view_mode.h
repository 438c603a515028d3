#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What the unit panels of a party card show.
ENUM(PartyViewMode, CharaStatus = 1, EquipStatus, Attachment);

} // namespace drevan
