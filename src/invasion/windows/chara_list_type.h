#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Whose units a unit list dialog shows, which decides its title and how its icons look.
ENUM(CharaListType, Dispatch, Rescue, Jailed, Return);

} // namespace drevan
