#pragma once

#include "ui/pages/transit_mode.h"

/// The title scene's pages: boot, sign-up, transfer, downloads and the milestones shown before home.
// clang-format off
#define TRANSIT_MODES_TITLE(MODE)            \
    MODE(Title_TitleTop, 0)                  \
    MODE(Title_TitleCacheClear, 1)           \
    MODE(Title_TitleAttention, 2)            \
    MODE(Title_TitleInherit, 3)              \
    MODE(Title_TitleInheritIssue, 4)         \
    MODE(Title_TitleInheritContinue, 5)      \
    MODE(Title_TitleBattleMilestone, 6)      \
    MODE(Title_TitleLoginScreen, 7)          \
    MODE(Title_TermOfUse, 8)                 \
    MODE(Title_LoginBonus, 9)                \
    MODE(Title_BootInputUserName, 10)        \
    MODE(Title_TitleDownloadData, 15)        \
    MODE(Title_BootMaintenance, 16)          \
    MODE(Title_BootNewVersion, 17)           \
    MODE(Title_GDPR, 18)                     \
    MODE(Title_InheritTop, 19)               \
    MODE(Title_InheritFacebook, 20)          \
    MODE(Title_TitleDownloadFullData, 21)    \
    MODE(Title_TitleAreaFightMilestone, 164)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_TITLE);
