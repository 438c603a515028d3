#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A number for each rarity.
struct RarityValue {
    int R = 0;
    int SR = 0;
    int SSR = 0;
    RECORD(RarityValue);
};

/// How many of a weapon material the laboratory takes, by the material's type.
struct LaboNeedItemCount {
    RarityValue Common;
    RarityValue Designated;
    RarityValue Event;
    RECORD(LaboNeedItemCount);
};

} // namespace drevan
