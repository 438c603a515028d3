#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// Where an event's period stands, as the server's schedule tells it.
ENUM(InvasionStatus, Disable, Enable, Preparation);

} // namespace drevan
