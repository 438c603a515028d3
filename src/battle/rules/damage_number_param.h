#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The look of a number that rises from a unit.
struct DamageNumberParam {
    Color color;
    float scale = 1;

    RECORD(DamageNumberParam);
};

} // namespace drevan
