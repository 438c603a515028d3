/*
 * Declares the loadable fields of a set bonus and its condition, and decides whether a leader with
 * his supporters fulfils the bonus.
 */
#include "areafight/master/area_fight_set_bonus.h"

#include <algorithm>

namespace drevan {

namespace AreaFight::SetBonus {
SCHEMA(Condition, FIELDS(int0, int1, int2));
}
SCHEMA(AreaFightSetBonus, FIELDS(id, enable, name, condExp, category, condition, compType, persons, abilityIds));

bool AreaFightSetBonus::HoldsFor(UnitAttribute leader, const std::vector<UnitAttribute>& supporters) const {
    // The remainder is taken before the shift, which keeps the shift below the width of the mask.
    const auto bit = [](UnitAttribute attribute) { return 1u << unsigned(attribute) % 32; };
    if ((condition.GetAttribute() & bit(leader)) == 0) {
        return false;
    }
    // `Any` lets a supporter match each attribute in the mask; otherwise he must share the
    // leader's. The leader counts too: two matching supporters compare as 3 against `persons`.
    const bool takesAny = condition.GetAttrCondition() == AreaFight::SetBonus::AttrCondition::Any;
    const unsigned wanted = takesAny ? condition.GetAttribute() : bit(leader);
    const auto matching = std::ranges::count_if(supporters, [&](UnitAttribute each) { return wanted & bit(each); });
    return Vosk::CompType::ExecuteCompare(compType, persons, 1 + int(matching));
}

} // namespace drevan
