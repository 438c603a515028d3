#pragma once

#include "ui/pages/transit_mode.h"

/// The invasion's pages in the home scene: its top, information, boosts, rankings and rewards (its lists of what the
/// wards offer have a block of their own, in `invasion_list.h`).
// clang-format off
#define TRANSIT_MODES_INVASION(MODE)             \
    MODE(Home_InvasionTop, 117)                  \
    MODE(Home_InvasionJoin, 118)                 \
    MODE(Home_InvasionDispatch, 119)             \
    MODE(Home_InvasionInformationSituation, 143) \
    MODE(Home_InvasionInformationDispatch, 144)  \
    MODE(Home_InvasionInformationJail, 145)      \
    MODE(Home_InvasionInformationSpecial, 146)   \
    MODE(Home_InvasionInformationEvent, 147)     \
    MODE(Home_InvasionInformationCharaList, 148) \
    MODE(Home_InvasionBoost, 149)                \
    MODE(Home_InvasionRanking, 150)              \
    MODE(Home_InvasionReward, 151)               \
    MODE(Home_InvasionReachedReward, 152)        \
    MODE(Home_InvasionForceReward, 153)          \
    MODE(Home_InvasionRankingHistory, 154)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_INVASION);
