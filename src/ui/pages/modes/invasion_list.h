#pragma once

#include "ui/pages/transit_mode.h"

/// The invasion's lists in the home scene, one a tab of its sub footer: the orders, rescues, events, duels, raids and
/// area fights on offer. The sub footer finds its tab by a list's distance from 155, so the numbers stay as they are.
// clang-format off
#define TRANSIT_MODES_INVASION_LIST(MODE)  \
    MODE(Home_InvasionList_Dispatch, 155)  \
    MODE(Home_InvasionList_Rescue, 156)    \
    MODE(Home_InvasionList_Event, 157)     \
    MODE(Home_InvasionList_PvP, 158)       \
    MODE(Home_InvasionList_Raid, 159)      \
    MODE(Home_InvasionList_AreaFight, 162)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_INVASION_LIST);
