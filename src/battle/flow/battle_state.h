#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Where the battle as a whole stands. A session is a wave.
ENUM(BattleState, None, GameAwake, GameStart, SessionStart, PlayerControl, PlayerSkill, BreakBody, DyingSkill,
     ChangeTurn, AreaClear, AllClear, Win, Continue, GameOver);

/// The moments of a battle that a step of the tutorial can wait for.
ENUM(TutorialPoint, None, OnDialogClick, PlayerTurn, PlayerTurnEnd, EnemyTurn, ChangeTurn, Idle,
     AttackButtonPointerDown, AttackButtonPointerUp, NothingAP, Skill, Shift, Max);

} // namespace drevan
