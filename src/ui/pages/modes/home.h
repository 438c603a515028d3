#pragma once

#include "ui/pages/transit_mode.h"

/// The home scene's own pages, and the unit pages it opens over them.
// clang-format off
#define TRANSIT_MODES_HOME(MODE)     \
    MODE(Home_HomeTop, 100)          \
    MODE(Home_PartySelect, 108)      \
    MODE(Home_PvPPartySelect, 109)   \
    MODE(Home_UnitCatalog, 110)      \
    MODE(Home_FriendSortDialog, 112) \
    MODE(Home_AchievementTop, 114)   \
    MODE(Home_HomeUnitDetail, 116)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_HOME);
