#pragma once

#include "ui/pages/transit_mode.h"

/// The friend pages.
// clang-format off
#define TRANSIT_MODES_FRIEND(MODE)     \
    MODE(Friend_ListManager, 300)      \
    MODE(Friend_ListApporoval, 301)    \
    MODE(Friend_ListRequest, 302)      \
    MODE(Friend_FriendSearch, 303)     \
    MODE(Friend_FriendDetail, 304)     \
    MODE(Friend_FriendSortDialog, 305)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_FRIEND);
