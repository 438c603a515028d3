#include "raid/raid_master_rows.h"

namespace drevan {

SCHEMA(RaidQuestGroupInfo, FIELDS(strongBossQuestGroupId));

void RaidQuestGroupInfo::LoadRecord(const TableRow& row) {
    BaseQuestGroupInfo::LoadRecord(row);
    strongBossQuestGroupId = row.Int("strong_boss_id");
}

} // namespace drevan
