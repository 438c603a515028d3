#pragma once

#include "ui/pages/transit_mode.h"

/// The menu's pages.
// clang-format off
#define TRANSIT_MODES_MENU(MODE)                 \
    MODE(Menu_MenuPageTop, 900)                  \
    MODE(Menu_MenuPageUserInfo, 901)             \
    MODE(Menu_MenuPageRight, 902)                \
    MODE(Menu_MenuPageConfig, 903)               \
    MODE(Menu_MenuPageCrystalConfirm, 904)       \
    MODE(Menu_LoginBonusManager, 905)            \
    MODE(Menu_MenuChangeName, 906)               \
    MODE(Menu_MenuPageBackup, 907)               \
    MODE(Menu_MenuPageInheritIssue, 908)         \
    MODE(Menu_MenuPageUserPolicy, 912)           \
    MODE(Menu_MenuPageHelpList, 913)             \
    MODE(Menu_MenuPageHelpSub, 914)              \
    MODE(Menu_MenuPageHelp, 915)                 \
    MODE(Menu_MenuStoneHistory, 916)             \
    MODE(Menu_SoundTest, 917)                    \
    MODE(Menu_MenuPageFacebookInheritIssue, 918) \
    MODE(Menu_MenuPageInheritTop, 919)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_MENU);
