#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// What a unit can be doing. Each has a flag of its name in the animator, and most have a state.
ENUM(MotionIndex, Entry, Idle, Dash, SubAction, AttackA, AttackB, AttackC, Back, PreShield, Damage, Dead, Leave,
     BlowOff, BlowOffLanding, BlowOffDead, BlowOffBack, SpecialAttackA, SpecialAttackB, SpecialAttackC,
     SpecialAttackCtoBack, ShiftDash, Win, Advent, SpecialAttackBtoC, Max);

/// An animator state that is none of the motions.
inline constexpr auto kUnknownMotion = static_cast<MotionIndex>(-1);

/// `GraphicsLevel` leaves the choice between the last two to the graphics setting.
ENUM(ShadowType, GraphicsLevel, None, Circle, Projector);

} // namespace drevan
