#pragma once

#include "data/master/base_info.h"
#include "units/enums/item_kind.h"

namespace drevan {

/// One reward of a reward table.
struct CounterRewardInfo : BaseInfo {
    int id = 0;
    int tableID = 0;
    ItemKind kind = ItemKind::Invalid;
    int contentID = 0;
    int count = 0;

    void LoadRecord(const TableRow& row) override;
    RECORD(CounterRewardInfo);
};

/// A reward for the places from `min` to `max` of a ranking.
struct RankingRewardInfo : CounterRewardInfo {
    int min = 0;
    int max = 0;

    void LoadRecord(const TableRow& row) override;
    RECORD(RankingRewardInfo, CounterRewardInfo);
};

} // namespace drevan
