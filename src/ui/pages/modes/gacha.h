#pragma once

#include "ui/pages/transit_mode.h"

/// The gacha scene's pages.
// clang-format off
#define TRANSIT_MODES_GACHA(MODE)       \
    MODE(Gasha_GashaTop, 400)           \
    MODE(Gasha_GashaCatalog, 401)       \
    MODE(Gasha_GashaDialog, 402)        \
    MODE(Gasha_GashaProduct, 403)       \
    MODE(Gasha_GashaUnitDetail, 404)    \
    MODE(Gasha_GashaTopUnitDetail, 405)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_GACHA);
