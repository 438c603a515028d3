#pragma once

#include "ui/pages/transit_mode.h"

/// The invasion's dispatches in the home scene: one, several at once and rescues, with their results.
// Home_DispatchFinish keeps its number, but no page is built for it: no flow leads to a finish page, a dispatch
// ends on its result pages.
// clang-format off
#define TRANSIT_MODES_DISPATCH(MODE)          \
    MODE(Home_DispatchWardSelect, 120)        \
    MODE(Home_DispatchCharaSelect, 121)       \
    MODE(Home_DispatchFriendSelect, 122)      \
    MODE(Home_DispatchAddCost, 123)           \
    MODE(Home_DispatchConfirm, 124)           \
    MODE(Home_DispatchStart, 125)             \
    MODE(Home_DispatchCheck, 126)             \
    MODE(Home_DispatchMultiWardSelect, 127)   \
    MODE(Home_DispatchMultiAddCost, 128)      \
    MODE(Home_DispatchMultiConfirm, 129)      \
    MODE(Home_DispatchFinish, 130)            \
    MODE(Home_DispatchResultPoint, 131)       \
    MODE(Home_DispatchResultExp, 132)         \
    MODE(Home_DispatchResultFailedPoint, 133) \
    MODE(Home_DispatchResultFailedExp, 134)   \
    MODE(Home_DispatchRescueWardSelect, 135)  \
    MODE(Home_DispatchRescueCharaSelect, 136) \
    MODE(Home_DispatchRescueAddCost, 137)     \
    MODE(Home_DispatchRescueConfirm, 138)     \
    MODE(Home_DispatchRescueResultPoint, 139) \
    MODE(Home_DispatchRescueResultExp, 140)   \
    MODE(Home_DispatchRescueFailedPoint, 141) \
    MODE(Home_DispatchRescueFailedExp, 142)   \
    MODE(Home_DispatchMultiResult, 160)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_DISPATCH);
