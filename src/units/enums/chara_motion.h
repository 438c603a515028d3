#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The motions of a unit. The three rows of cached ones hold its skills, extra skills and sub-actions.
ENUM(CharaMotion, Idle, IdleBlend, PreShield, Avoid, Shield, BackStep, Dash, Attack0, Attack1, Attack2, ShiftDash,
     Skill0, Skill1, Skill2, SmallDamage, LargeDamage, Break, BlowOff, Landing, Win, Death, FinishAttack, Debuff, Buff,
     BlowOffDead, CacheMotion_00, CacheMotion_01, CacheMotion_02, CacheMotion_10, CacheMotion_11, CacheMotion_12,
     CacheMotion_20, CacheMotion_21, CacheMotion_22, Advent);

/// The motion that many places on: `CharaMotion::Attack0 + step`.
constexpr CharaMotion operator+(CharaMotion first, int offset) {
    return CharaMotion(int(first) + offset);
}

ENUM(SkillCommand, Normal, Extra, SubAction);

} // namespace drevan
