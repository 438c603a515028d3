/*
 * Declares the fields of the records that start or end a battle. The four effect fields appear in
 * both answers because neither derives from the other.
 */
#include "battle/flow/battle_records.h"

namespace drevan {

SCHEMA(InvResBattleInvasionEffect, FIELDS(effectId, expireUtcTime));
SCHEMA(InvResBattleWarStatus, FIELDS(warStatus, gainInvasionPointPercent, expireUtcTime));
SCHEMA(InvResDispCondition, FIELDS(forceType, point));
SCHEMA(Response_invasion_sneak, FIELDS(applyItemEffects, applyInvasionBonus, applyAreaEffects, applyInvasionCondition));
SCHEMA(InvasionBattleResponse, FIELDS(applyItemEffects, applyInvasionBonus, applyAreaEffects, applyInvasionCondition,
                                      gainCoin, gainInvasionPoint, invasionCondition));

} // namespace drevan
