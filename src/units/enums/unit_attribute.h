/*
 * Unit attributes run from 1 to 5; `MAX` is 6, one past `Light`.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(UnitAttribute, Strength = 1, Speed, Wizdom, Dark, Light, MAX);

} // namespace drevan
