/*
 * Fills a quest trophy from one table row, leaving the reward slots to DropItemInfo, and lists its
 * fields for the schema.
 */
#include "battle/rules/quest_trophy_info.h"

namespace drevan {

SCHEMA(QuestTrophyInfo, FIELDS(id, nameTag, condition, parameters, itemInfos));

void QuestTrophyInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    nameTag = row.Text("name");
    condition = row.Enum<Condition>("condition");
    parameters = row.Ints("param");
    itemInfos = DropItemInfo::LoadSlots(row, "_category");
}

} // namespace drevan
