#pragma once

#include "data/master/base_info.h"

namespace drevan {

/// A row of "UserRankTable": one rank of the player.
struct UserRankInfo : BaseInfo {
    int id = 0;
    /// What it takes to reach the next rank.
    int exp = 0;
    int stamina = 0;
    int friendBox = 0;

    void LoadRecord(const TableRow& row) override;
    RECORD(UserRankInfo);
};

} // namespace drevan
