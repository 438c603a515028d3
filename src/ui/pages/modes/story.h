#pragma once

#include "ui/pages/transit_mode.h"

/// The story scene's pages.
// clang-format off
#define TRANSIT_MODES_STORY(MODE)  \
    MODE(Story_Manager, 1400)      \
    MODE(Story_LogWindow, 1401)    \
    MODE(Story_GamePrologue, 1402)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_STORY);
