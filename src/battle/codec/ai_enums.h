#pragma once

#include "engine/core/enum.h"

namespace drevan::AIPattern {

/// A `Switch` state is only passed through. `Skill` is where a tap sends a unit under auto play.
ENUM(StateType, None, Init, Switch, Skill, Max);
inline constexpr int INVALID_STATEID = -1;
/// Wherever the current state's transition leads.
inline constexpr int NEXT_STATEID = -2;

ENUM(AIAction, NormalAttack, Skill, TurnEnd, SubAction, NotUse_03, NotUse_04, NotUse_05, NotUse_06, ShiftAttack, Max);
/// Marks that last for a turn.
enum class AttrBit { None = 0, TurnEnd = 1 };

ENUM(SubStateKind, Action, Transit);

/// How a target is chosen. `Keep` and `Default` occur only in a pattern: the rule in force, and `UsePhaseTarget`.
ENUM(TargetRule, Keep = -2, Default, UsePhaseTarget, Kind, Gender, LowHP, Attribute, LowBrd, Break, CharaGroup,
     Condition, GoodAttribute);

namespace AISkill {

ENUM(MotionIndex, Default, Ex_1, Max);
ENUM(SpComsumption, Normal, UseAlways, Max);

} // namespace AISkill

/// What a transition looks at.
ENUM(TransitType, Percent, HpRatio, Turn, ShiftGauge = 5, BreakGauge = 8, IsSkill = 10, Ap, IsAwake, IsAliveParts,
     IsCondition = 15, IsSubAction, IsShift, AnyOneHpRatio = 101, AnyOneIsAlive = 103, AnyOneBreakGauge = 108,
     AnyOneCondition = 110, EveryOneIsDrevan = 210, EveryOneIsInvestigator, PlayMode = 300, BacksideBreakGauge = 401,
     BacksideHpRatio);
/// `Surplus` holds for the multiples of a number.
ENUM(CompType, Equals, NotEquals, GreaterThan, GreaterThanEquals, LessThan, LessThanEquals, Surplus);
ENUM(TransitCondition, If, Else, Max);
ENUM(TeamFilter, All, Ally, Hostile);
ENUM(YesOrNo, Yes, No);
ENUM(ParamKey, Null, TeamFilter);

} // namespace drevan::AIPattern
