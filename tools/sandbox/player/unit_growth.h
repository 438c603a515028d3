#pragma once

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// A {min, max, curve} of a unit's row at that level, worked out exactly as the client does.
int CurveValue(const Json& curve, int level, int levelMax);

/// Raises the level as far as the experience reaches. At the level cap none is kept.
void GainUnitExperience(const Account& account, Unit& unit, int experience);

/// Gives each unit of the deck that experience, and a little resonance. Answers "unitBonusResult": front row first.
Json RewardDeck(Account& account, const Deck& deck, int experience);

} // namespace drevan::sandbox
