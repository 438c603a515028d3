/*
 * Lists the schema fields of a set bonus row and of its packed condition.
 */
#include "units/master/area_fight_set_bonus.h"

namespace drevan {

namespace AreaFight::SetBonus {
SCHEMA(Condition, FIELDS(int0, int1, int2));
}
SCHEMA(AreaFightSetBonus, FIELDS(id, enable, name, condExp, category, condition, compType, persons, abilityIds));

} // namespace drevan
