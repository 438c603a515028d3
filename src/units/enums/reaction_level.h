#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// How hard a hit makes its target reel.
ENUM(ReactionLevel, SmallDamage, LargeDamage, SkillDamage, HitFinish);

} // namespace drevan
