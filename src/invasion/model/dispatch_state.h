#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// How far a ward's dispatch has gone (`WardData::GetDispatchState`).
ENUM(DispatchState, Ready = 1, Wait, Complete);

} // namespace drevan
