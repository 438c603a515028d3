/*
 * Reads the two kinds of attachment row from their tables, column by column.
 */
#include "units/attachments/attachment_info.h"

namespace drevan {

SCHEMA(AttachmentInfo,
       FIELDS(id, enable, name, text, rarity, cost, level, type, param, sell, sellZoPoint, picutureBookId));
SCHEMA(AttachmentResourceInfo, FIELDS(id, icon));

void AttachmentInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    enable = row.Bool("enable");
    name = row.Text("name");
    text = row.Text("text");
    rarity = row.Index("rarity");
    cost = row.Int("cost");
    level = row.Int("level");
    // Decides how `param` is read: as an ability's id for the ability kinds, as a status-upper
    // row's id for the growth kinds.
    type = row.Enum<Kind>("type");
    param = row.Int("param");
    sell = row.Int("sell");
    sellZoPoint = row.Int("sell_zopoint");
    picutureBookId = row.Int("attach_pb_id");
}

void AttachmentResourceInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    icon = row.Text("icon");
}

} // namespace drevan
