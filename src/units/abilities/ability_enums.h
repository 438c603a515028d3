#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Which units an ability reaches.
ENUM(AbilityRange, Own = 1, FriendAll, Friend, FriendAndOwn, EnemyAll, All, Max);

/// What the target ids of an ability are ids of.
ENUM(AbilityTargetKind, All, Character, Condition, Style, Attribute, Breed, Group, Boss, WeaponAttribute, Max);

/// The family of values that an ability changes.
ENUM(AbilityDivision, HP = 1, Attack, Break, Bent, SkillGauge, AP, Critical, Damage, Guard = 10, Avoid, BleedResist,
     ParalysedResist, ConfusedResist, AttackUpResist, AttackDownResist, BreakUpResist, BreakDownResist, SkillGuard, Def,
     BleedProbability, ParalysedProbability, ConfusedProbability, AllAbnormalityProbability, ShiftDamage, StatusALL,
     NormalAttack, AllStatusDownResist, AllStatusDownProbability, AttackDownProbability, BreakDownProbability,
     DamageCut, CriticalDamage, CriticalGuard, DefDownResist, ResistPenetration, WeakeningResist, TurnExtend, Cure,
     AttackSpeed, MoveSpeed, AttackRange, MultiAttackNum, SkillCharge, KnockBack, HpChange, Max);

/// A bonus outside battle.
ENUM(OutGameKind, ExpUp = 1, CreditUp, InvasionPointUp, OrderCostCut, OrderTimeCut, OrderSuccessUp, OrderRareUp,
     OrderInfoUp, RescueCostCut, RescueTimeCut, RescueSuccessUp, RescueRareUp, RescueInfoUp, RewardUp, SoulInfinity,
     CradleUP, CradleAwakeUp, RatingPointUp, Max);

/// The event that arms or executes an ability.
ENUM(AbilityTriggerKind, Always, StartUp, SkillCount, SkillCharge, Pinch, TurnPassing, Support, RushAttack, TypeMatch,
     SkillDamage, SkillUse, OverKill, ShiftGauge, ApNone, NormalAttack, TrunStart, HpRatio, Critical, TrunEnd, Avoid,
     Guard, RushReceive, Recovery, Combo, SubDie, Max);

} // namespace drevan
