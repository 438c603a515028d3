/*
 * Fills a rank record from the integer columns of its table row, reading `exp` from the column
 * "experience".
 */
#include "data/master/user_rank_info.h"

namespace drevan {

SCHEMA(UserRankInfo, FIELDS(id, exp, stamina, friendBox));

void UserRankInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    exp = row.Int("experience");
    stamina = row.Int("stamina");
    friendBox = row.Int("friend_box");
}

} // namespace drevan
