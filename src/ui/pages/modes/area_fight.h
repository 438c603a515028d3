#pragma once

#include "ui/pages/transit_mode.h"

/// The area fight's pages: its lobby in the home scene and its briefings in battle.
// clang-format off
#define TRANSIT_MODES_AREA_FIGHT(MODE)          \
    MODE(Home_AreaFightParty, 161)              \
    MODE(Home_AreaFightTop, 163)                \
    MODE(Home_AreaFightPracticeMatchTop, 165)   \
    MODE(Home_AreaFightPracticeMatchParty, 166) \
    MODE(Home_AreaFightRankingTop, 167)         \
    MODE(Home_AreaFightRankingHistory, 168)     \
    MODE(Ingame_AreaFightBreifing, 5000)        \
    MODE(Ingame_AreaFightSkillCharge, 5001)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_AREA_FIGHT);
