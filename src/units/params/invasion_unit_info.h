#pragma once

#include "units/enums/unit_invasion.h"

namespace drevan {

/// Whether an owned unit is at home, out on a dispatch or held captive, and where.
struct InvasionUnitInfo {
    void Initialize() { unitState = InvasionUnitState::None; }
    void SetUnitState(InvasionUnitState state) { unitState = state; }

    InvasionUnitState unitState = InvasionUnitState::None;
    /// -1 at home.
    int targetAreaNumber = -1;
};

} // namespace drevan
