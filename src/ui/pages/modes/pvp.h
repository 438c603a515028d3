#pragma once

#include "ui/pages/transit_mode.h"

/// The PvP scene's pages and dialogs.
// clang-format off
#define TRANSIT_MODES_PVP(MODE)                 \
    MODE(PvP_PvPTop, 600)                       \
    MODE(PvP_PvPAreaSelect, 601)                \
    MODE(PvP_PvPAreaDialog, 602)                \
    MODE(PvP_PvPEnemyPlayerSelect, 603)         \
    MODE(PvP_SoulWarningDialog, 604)            \
    MODE(PvP_PvPRestraintMenu, 605)             \
    MODE(PvP_PvPRescueMenu, 607)                \
    MODE(PvP_PvPRescueDialog, 608)              \
    MODE(PvP_EscapeDialog, 609)                 \
    MODE(PvP_ResurrectionBonusDialog, 610)      \
    MODE(PvP_SpecialEscapeDialog, 611)          \
    MODE(PvP_RebootDialog, 612)                 \
    MODE(PvP_RebootPenaltyDialog, 613)          \
    MODE(PvP_PvPRescueList, 614)                \
    MODE(PvP_RescueDialog, 615)                 \
    MODE(PvP_RescueEndDialog, 616)              \
    MODE(PvP_RescueBonusDialog, 617)            \
    MODE(PvP_PvPAreaInfoDialog, 618)            \
    MODE(PvP_PvPRankingDialog, 619)             \
    MODE(PvP_PvPCradleBonusDialog, 620)         \
    MODE(PvP_PvPArrivalCompensationDialog, 621) \
    MODE(PvP_PvPHistory, 622)                   \
    MODE(PvP_Reward, 623)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_PVP);
