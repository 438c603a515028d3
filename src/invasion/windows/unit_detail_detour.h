#pragma once

#include "engine/core/callback.h"

namespace drevan {

class CharaParamBase;

/// A unit's page over the invasion's windows: a detour that the stack's screens wait through, and whose back comes
/// back to them. Plays the OK sound; without a unit's page in the scene nothing more. `openCallback` runs before the
/// page shows, and `closeCallback`, when given, is its back in place of the page before it.
void ToUnitDetail(const CharaParamBase& unit, Callback<void()> openCallback, Callback<void()> closeCallback);

} // namespace drevan
