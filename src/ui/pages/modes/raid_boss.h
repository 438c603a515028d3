#pragma once

#include "ui/pages/transit_mode.h"

/// The raid's pages.
// clang-format off
#define TRANSIT_MODES_RAID_BOSS(MODE) \
    MODE(RaidBoss_Top, 1200)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_RAID_BOSS);
