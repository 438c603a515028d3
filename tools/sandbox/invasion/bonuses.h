#pragma once

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// The effects that wards hold for a while, and the boosts that the player has in use: "areaEffects" and
/// "itemEffects" of the invasion's state. The commands `area-effect` and `boost` give them.
void AddTimedBonuses(const Account& account, Json& invasion);
/// The ward holds the ability until then.
void AddWardEffect(World& world, int ward, int ability, int untilUtcTime);
/// The abilities of the effects that a ward holds now.
std::vector<int> WardEffectAbilities(World& world, int ward);
/// A boost bought from the shop's offer `shopId`, in use until then.
void AddBoostInUse(Account& account, int category, int ability, int shopId, int untilUtcTime);
/// Whether a boost bought from that offer is still in use.
bool IsBoostInUse(const Account& account, int shopId);
/// The abilities of the player's boosts in use for that kind of content (4: dispatches).
std::vector<int> BoostAbilities(const Account& account, int category);
/// Whether one of those is a bonus outside battle of that kind (15: the fights of that content spend no souls).
bool HasOutGameBoost(const Account& account, int category, int outGameKind);

} // namespace drevan::sandbox
