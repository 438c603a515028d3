#pragma once

#include "ui/pages/transit_mode.h"

/// The result scene's pages.
// clang-format off
#define TRANSIT_MODES_RESULT(MODE)            \
    MODE(Result_ResultManagerStory, 1000)     \
    MODE(Result_ResultUnitDetail, 1001)       \
    MODE(Result_ResultManagerEvent, 1050)     \
    MODE(Result_ResultManagerPvP, 1100)       \
    MODE(Result_ResultManagerAreaFight, 1150) \
    MODE(Result_ResultManagerRaidBoss, 1300)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_RESULT);
