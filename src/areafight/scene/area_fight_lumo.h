#pragma once

#include "battle/presentation/effects/battle_effect.h"

namespace drevan {

/// One effect instance of the area fight that the effect service steps in the fight's ticks: it ends with its life
/// or its instance, or fades out over frames of its own. The battle's wrapper does all of it as it is.
using AreaFightLumo = BattleEffectLumo;

} // namespace drevan
