/*
 * Reads one row of flat bonuses; the columns `break` and `break_defense` land in `breakPower` and
 * `bent`.
 */
#include "units/master/status_upper_info.h"

namespace drevan {

SCHEMA(StatusUpperInfo, FIELDS(id, group, hp, attack, breakPower, bent));

void StatusUpperInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    group = row.Int("group");
    hp = row.Int("hp");
    attack = row.Int("attack");
    breakPower = row.Int("break");
    bent = row.Int("break_defense");
}

} // namespace drevan
