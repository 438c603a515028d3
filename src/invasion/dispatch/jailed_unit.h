#pragma once

#include "engine/core/format.h"

namespace drevan {

/// A unit that is held in a ward after a failed dispatch.
struct JailedUnit {
    DateTime GetEscapeDate() const;
    /// The time left, in digits.
    std::string GetEscapeDateTime() const;

    int unitNo = 0;
    /// When it gets away by itself.
    int escapeDate = 0;
};

} // namespace drevan
