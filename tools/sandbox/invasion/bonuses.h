#pragma once

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// The effects that wards hold for a while, and the boosts that the player has in use: "areaEffects" and
/// "itemEffects" of the invasion's state. The commands `area-effect` and `boost` give them.
void AddTimedBonuses(const Account& account, Json& invasion);

} // namespace drevan::sandbox
