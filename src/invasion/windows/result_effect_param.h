#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// When each step of an order result's show begins, in frames of its state. A state's first frame is 1, so a start
/// of 0 is never met.
struct ResultEffectParam {
    int animStartFrame = 1;
    int alphaStartFrame = 1;
    int gaugeStartFrame = 1;
    int rewardStartFrame = 1;
    int rewardItemInterval = 0;
    RECORD(ResultEffectParam);
};

} // namespace drevan
