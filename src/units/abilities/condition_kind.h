#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a condition does. No record carries `Max` (no kind), `TypeCahge` (a status display), or the groups from `Buff`
/// on, which name what is released together.
ENUM(ConditionKind, Bleed = 1, Paralysed, Confused, AttackUp, AttackDown, BreakUp, BreakDown, All, Invincible,
     AbsoluteAvoiddance, AbsoluteDefense, BreakDefUp, BreakDefDown, Regenerate, DefUp, DefDown, SkillCut, AvoidUp,
     GuardUp, BleedRegist, ParalysedRegist, ConfusedRegist, Awake, BrdCut, AbnormalityRegist, SkillCharge,
     WeakeningRegist, CureUp, AttributeUp, AttributeDown, Weakening, NormBreakUp, DamageCutAtk, NewParalysed, ApDefUp,
     MultiAttackNumUp, AttackSpeedUp, MoveSpeedUp, AttackRangeUp, CriticalUp, SpGaugeUp, MultiAttackNumDown,
     AttackSpeedDown, MoveSpeedDown, AttackRangeDown, CriticalDown, SpGaugeDown, AvoidDown, GuardDown, Max,
     TypeCahge = 80, DefDownInBreaked = 90, CriticalInBreaked, Buff = 95, DeBuff, BuffDeBuff, AllAbnormality = 99);

} // namespace drevan
