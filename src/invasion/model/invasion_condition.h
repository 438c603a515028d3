#pragma once

#include "units/enums/invasion_side.h"

#include <cstdint>

namespace drevan {

/// The two sides' points in a ward or in the whole city, or their numbers of wards.
struct InvasionCondition {
    void AddWardCondition(const InvasionCondition& other) {
        drevanPoint += other.drevanPoint;
        humanPoint += other.humanPoint;
    }

    /// Whoever is not a Drevan counts as a human.
    uint64_t PointsOf(InvasionSide side) const { return side == InvasionSide::Drevan ? drevanPoint : humanPoint; }
    /// That side's share; 50 while neither has any.
    int GetInvasionPercent(InvasionSide side) const;
    /// The player's share.
    int GetInvasionPercent() const;

    uint64_t drevanPoint = 0;
    uint64_t humanPoint = 0;
};

} // namespace drevan
