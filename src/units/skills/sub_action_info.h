#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "SubActionTable": the skills of a unit's second special move.
struct SubActionInfo : BaseInfo {
    int id = 0;
    std::vector<int> skillIDs;

    void LoadRecord(const TableRow& row) override;
    /// A negative cost is the whole gauge.
    int UseSp() const { return -1; }

    RECORD(SubActionInfo);
};

} // namespace drevan
