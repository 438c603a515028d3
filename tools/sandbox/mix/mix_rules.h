#pragma once

#include <functional>

#include "sandbox/core/json.h"

// The arithmetic of unit growth, which the client previews with the same steps.
namespace drevan::sandbox {

/// In hundredths of a percent.
inline constexpr int kFullResonance = 10'000;
/// What a copy of the unit itself adds, on top of its own resonance.
inline constexpr int kResonancePerCopy = 2'000;

/// The server's experience multipliers ("gameParams.mix").
struct MixRates {
    float drevanBase = 1;
    float sameAttribute = 1;
};

/// What each level takes to pass, and the last level.
struct LevelCurve {
    std::function<int(int level)> need;
    int levelMax = 1;
};
/// From a unit's row of "UnitTable".
LevelCurve CurveOf(const Json& unitRow);

/// A material's worth: multiplied in single precision in this order, then rounded down.
int MaterialExperience(int worth, bool baseIsDrevan, bool sameAttribute, const MixRates& rates, float bonus = 1);

/// One material's experience. A level is gained when the sum reaches what it takes, each further one only when the
/// rest goes beyond. At the cap nothing is kept. A level that takes nothing ends the climb.
void AddExperience(const LevelCurve& curve, int& level, int& experience, int gained);

/// A copy of the unit adds its step while the weapon is below full; the caller clamps the total.
int AddCopyResonance(int resonance, int copyResonance);

} // namespace drevan::sandbox
