/*
 * Does the arithmetic of unit growth on plain numbers: a unit's row becomes a curve, a material's
 * worth becomes experience, and the experience is carried up that curve through the caller's own
 * level and experience variables.
 */
#include "sandbox/mix/mix_rules.h"

#include <cmath>

#include "sandbox/player/unit_growth.h"

namespace drevan::sandbox {

LevelCurve CurveOf(const Json& unitRow) {
    const int curveLevelMax = unitRow.value("curveLevelMax", 1);
    // The curve is copied into the closure, so the result does not depend on the row staying
    // alive.
    return {
        [curve = unitRow.at("expCurve"), curveLevelMax](int level) { return CurveValue(curve, level, curveLevelMax); },
        unitRow.value("levelMax", 1)};
}

int MaterialExperience(int worth, bool baseIsDrevan, bool sameAttribute, const MixRates& rates, float bonus) {
    float value = static_cast<float>(worth) * (baseIsDrevan ? rates.drevanBase : 1.f);
    value = value * (sameAttribute ? rates.sameAttribute : 1.f);
    value = value * bonus;
    return std::isfinite(value) && value > 0 ? static_cast<int>(std::floor(value)) : 0;
}

void AddExperience(const LevelCurve& curve, int& level, int& experience, int gained) {
    if (level >= curve.levelMax) {
        experience = 0;
        return;
    }
    int64_t sum = int64_t{experience} + gained;
    int need = curve.need(level);
    if (need > 0 && sum >= need) {
        // With 100 needed at level 1 and 200 at level 2, a gain of 300 from zero stops at level 2
        // holding 200, because 200 is not more than 200. The next call then passes level 2 at
        // once, since the first step accepts equality.
        do {
            sum -= need;
            ++level;
            need = curve.need(level);
        } while (level < curve.levelMax && need > 0 && sum > need);
    }
    experience = level >= curve.levelMax ? 0 : static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    level = std::min(level, curve.levelMax);
}

int AddCopyResonance(int resonance, int copyResonance) {
    return resonance <= kFullResonance - 1 ? resonance + kResonancePerCopy + copyResonance : resonance;
}

} // namespace drevan::sandbox
