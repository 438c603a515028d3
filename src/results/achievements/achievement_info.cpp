/*
 * Fills one achievement record from its master table row, splitting the condition parameters into
 * 64-bit values and reading the reward columns as arrays whose entries belong together by index.
 */
#include "results/achievements/achievement_info.h"

namespace drevan {

SCHEMA(AchievementInfo,
       FIELDS(enable, id, category, textTag, conditionType, parameters2, dropItems, dropCount, dropCategory));

void AchievementInfo::LoadRecord(const TableRow& row) {
    enable = row.Bool("enable");
    id = row.Int("id");
    category = row.Index("category");
    textTag = row.Text("text");
    conditionType = row.Index("condition");
    parameters2 = splitLongValues(row.Text("param"));
    dropItems = LoadIntArray(row, "drop_item");
    dropCount = LoadIntArray(row, "drop_count");
    dropCategory = LoadExtractIntArray(row, "drop_category");
}

} // namespace drevan
