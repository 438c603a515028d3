/*
 * Turns two sides' points into one side's rounded percentage.
 */
#include "invasion/model/invasion_condition.h"

#include "engine/core/math.h"
#include "invasion/model/invasion_info.h"

namespace drevan {

int InvasionCondition::GetInvasionPercent(InvasionSide side) const {
    const uint64_t total = drevanPoint + humanPoint;
    // Points of 1 and 2 give 33 and 67; an empty total never reaches the division.
    return total == 0 ? 50 : RoundToInt(float(PointsOf(side)) / float(total) * 100);
}

int InvasionCondition::GetInvasionPercent() const {
    return GetInvasionPercent(Invasion().GetAffiliation());
}

} // namespace drevan
