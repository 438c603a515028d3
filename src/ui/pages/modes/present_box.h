#pragma once

#include "ui/pages/transit_mode.h"

/// The present box's pages.
// clang-format off
#define TRANSIT_MODES_PRESENT_BOX(MODE)    \
    MODE(PresentBox_PresentBoxDialog, 700) \
    MODE(PresentBox_PresentBoxFilter, 701)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_PRESENT_BOX);
