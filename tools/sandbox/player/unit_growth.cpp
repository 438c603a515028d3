/*
 * Lets units grow after a fight. RewardDeck walks the places of a deck, raises the resonance of
 * each unit it finds, and passes the experience to GainUnitExperience, which pays for one level
 * after another at the price that CurveValue works out. The units are changed in place in the
 * account, and the JSON reports their state afterwards.
 */
#include "sandbox/player/unit_growth.h"

#include <cmath>

#include "sandbox/core/world.h"

namespace drevan::sandbox {
namespace {

// In hundredths of a percent.
constexpr int kFullResonance = 10'000;
// A tenth of a percent, so a unit that starts at 0 is full after 1'000 battles.
constexpr int kResonancePerBattle = 10;

} // namespace

int CurveValue(const Json& curve, int level, int levelMax) {
    const int min = curve.value("min", 0);
    const float progress = static_cast<float>(level - 1) / static_cast<float>(levelMax - 1);
    // With min 10, max 110 and curve 2, level 6 of 11 has a progress of 0.5 and gives 10 + 100 *
    // 0.25 = 35.
    const float value = static_cast<float>(min) +
                        static_cast<float>(curve.value("max", 0) - min) * std::pow(progress, curve.value("curve", 0.f));
    // A levelMax of 1 makes the progress a division by zero. Casting an infinity or NaN to int
    // would be undefined, so such a result becomes 0.
    return std::isfinite(value) && value > 0 ? static_cast<int>(value) : 0;
}

void GainUnitExperience(const Account& account, Unit& unit, int experience) {
    const Json& row = account.world().tables().Row("UnitTable", unit.unitId);
    unit.experience += experience;
    // The unit stops at "levelMax", while "curveLevelMax" only stretches the cost curve. If level
    // 1 costs 100 and level 2 costs 150, a unit with 180 reaches level 2 and keeps 80.
    for (; unit.level < row.value("levelMax", 1); ++unit.level) {
        const int needed = CurveValue(row.at("expCurve"), unit.level, row.value("curveLevelMax", 1));
        if (unit.experience < needed) {
            return;
        }
        unit.experience -= needed;
    }
    unit.experience = 0;
}

Json RewardDeck(Account& account, const Deck& deck, int experience) {
    Json results = Json::array();
    for (const std::size_t place : {0, 2, 4, 1, 3, 5}) {
        const auto found = account.units.find(deck[place]);
        // Empty places and serials that the account does not own are passed over and get no entry
        // in the results.
        if (found == account.units.end()) {
            continue;
        }
        Unit& unit = found->second;
        // The gain shrinks near the top: a unit at 9'995 gets 5, and a full one gets 0.
        const int resonance = std::clamp(kFullResonance - unit.resonanceCount, 0, kResonancePerBattle);
        unit.resonanceCount += resonance;
        GainUnitExperience(account, unit, experience);
        // "gainExperience" is the amount given, even for a unit at its level cap, which keeps none
        // of it.
        results.push_back({{"unitNo", unit.no},
                           {"experience", unit.experience},
                           {"level", unit.level},
                           {"resonanceCount", unit.resonanceCount},
                           {"gainExperience", experience},
                           {"gainResonanceCount", resonance}});
    }
    return results;
}

} // namespace drevan::sandbox
