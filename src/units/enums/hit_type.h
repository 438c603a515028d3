#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// How a hit lands, which chooses its effect and sound. A skill variant lies 100 above its normal one.
ENUM(HitType, None = 0, StrikeNormal = 10, SlashNormal = 20, BrandelShotSingle = 30, RifleNormal = 40,
     ThraneNormal = 50, BrandelShotBurst = 60, VestrelShot = 70, StrikeSkill = 110, SlashSkill = 120,
     BrandelShotSingleSkill = 130, RifleSkill = 140, ThraneSkill = 150, BrandelShotBurstSkill = 160,
     VestrelShotSkill = 170, Bite = 180, Repair = 190);

} // namespace drevan
