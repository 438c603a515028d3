/*
 * Fills a second special move's id and skill ids from its table row.
 */
#include "units/skills/sub_action_info.h"

namespace drevan {

SCHEMA(SubActionInfo, FIELDS(id, skillIDs));

void SubActionInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    skillIDs = row.Ints("skill");
}

} // namespace drevan
