/*
 * Lists the fields of the raid boss records for the schema.
 */
#include "battle/rules/raid_battle_params.h"

namespace drevan {

SCHEMA(RaidBossParam, FIELDS(damageRate, raidHp, raidMaxHp));
SCHEMA(RaidBoostData, FIELDS(hp, atk, bra, brd, def));

} // namespace drevan
