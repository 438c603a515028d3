#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Effects are drawn by the cameras that list their layer. In a layout, write its number, which is one below its name.
ENUM(eDrawLayer, _01, _02, _03, _04, _05, _06, _07, _08, _09, _10, _11, _12, _13, _14, _15, _16);

/// Anything but `Disable` logs what each rendering call drew.
ENUM(eDebugInfoType, Disable, Profile, Geometry, Memory, Data, ProcessingTime, ProcessingTimePlaying, Network);

} // namespace drevan
