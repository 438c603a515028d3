/*
 * Loads reward rows from the master tables. A ranking reward lets its base read the shared columns
 * and then adds its own range of places.
 */
#include "units/items/reward_info.h"

namespace drevan {

SCHEMA(CounterRewardInfo, FIELDS(id, tableID, kind, contentID, count));
SCHEMA(RankingRewardInfo, FIELDS(min, max));

void CounterRewardInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    tableID = row.Int("tb_id");
    kind = row.Enum<ItemKind>("kind");
    contentID = row.Int("value");
    count = row.Int("count");
}

void RankingRewardInfo::LoadRecord(const TableRow& row) {
    CounterRewardInfo::LoadRecord(row);
    min = row.Int("min");
    max = row.Int("max");
}

} // namespace drevan
