/*
 * Enemy ranks count from 0, so `Max` equals their number, 3.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(EnemyRank, Regular, Strong, Boss, Max);

} // namespace drevan
