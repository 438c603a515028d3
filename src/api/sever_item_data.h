#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// An amount of something, as the server tells it. `category` is an `ItemKind`.
struct SeverItemData {
    int itemId = 0;
    int category = 0;
    int amount = 0;
    int itemLevel = 0;
    RECORD(SeverItemData);
};

} // namespace drevan
