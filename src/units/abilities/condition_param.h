#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// A value of a battle unit that conditions and abilities change.
ENUM(ConditionParam, None, Hp, Atk, Brk, Brd, Sp, Ap, Critical, Damage, GuardRate = 10, AvoidRate, Def,
     ShiftAttack = 16, ShiftBrd, Bleed = 20, Paralysed, Confused, AttackUp, AttackDown, BreakUp, BreakDown, AllCond,
     SkillGuardAtk, SkillGuardBrd, StatusDown, NormalAtk, NormalBrd, DamageCutAtk, DamageCutBrd, CriticalDamage,
     CriticalGuard, DefDown, Cure, BrkCrtRate, Weakening, SpBoost = 1000, ShiftMemory);

/// The same for a legion of the area fight.
ENUM(LegionConditionParam, None, Hp, Atk, Sp = 5, Critical = 7, Damage, GuardRate = 10, AvoidRate, Def, AttackUp = 23,
     AttackDown, AllCond = 27, NormalAtk = 31, DamageCutAtk = 33, CriticalDamage = 35, CriticalGuard, DefDown, Cure,
     Weakening = 40, MultiAttackNum, AttackSpeed, MoveSpeed, AttackRange, SkillCharge, KnockbackHp, Max);

} // namespace drevan
