#pragma once

#include <vector>

#include "units/enums/unit_attribute.h"

namespace drevan {

/// Which attribute is strong against which. Both answers are in ascending order.
class IDamageCalcAttribute {
public:
    virtual ~IDamageCalcAttribute() = default;

    /// The defenders that an attacker of this attribute hurts most.
    virtual std::vector<UnitAttribute> GetGoodAttribute(UnitAttribute attribute) const = 0;
    /// The attackers that hurt a defender of this attribute most; none when it resists them all.
    virtual std::vector<UnitAttribute> GetBadAttribute(UnitAttribute attribute) const = 0;
};

} // namespace drevan
