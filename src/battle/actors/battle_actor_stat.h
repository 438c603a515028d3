#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a battle unit is doing on the field. `SubAction` and the three rush states are never entered.
ENUM(BattleActorStat, Idle, Dash, SubAction, AttackA, AttackB, AttackC, ShiftDash, Back, PreShield, Damage, Leave,
     RushAttackA, RushAttackB, RushFinish, SpecialAttackA, SpecialAttackB, SpecialAttackC, BlowOff, BlowOffLanding,
     BlowOffBack, Dead, Vanished, Win, Advent);

/// How a unit reacts to a hit that is shown.
ENUM(BattleActorDamageType, Small, Large, Shield, Avoid, Break, LargeHitBack, Squat, SmallHitUp, Buff, BlowOff);

} // namespace drevan
