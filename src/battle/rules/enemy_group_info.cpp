/*
 * Reads drop and enemy group rows from their tables and lists the enemies present in a group.
 */
#include "battle/rules/enemy_group_info.h"

namespace drevan {

SCHEMA(EnemyDropInfo, FIELDS(id, dropDepartProb, itemInfos));
SCHEMA(EnemyPartsDropInfo::DropInfo, FIELDS(enemyId, dropId));
SCHEMA(EnemyPartsDropInfo, FIELDS(dropInfos));
SCHEMA(EnemyGroupInfo, FIELDS(id, enemies, groupAI, dropItems, dropSrcEnemies, dropPartsItems));

void EnemyDropInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    dropDepartProb = row.Int("drop_depart_prob");
    itemInfos = DropItemInfo::LoadSlots(row, "_prob");
}

void EnemyGroupInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    enemies = LoadIntArray(row, "enemy", {}, true);
    groupAI = row.Int("groupai");
    dropItems = LoadIntArray(row, "drop");
    // Shares the "drop" prefix with dropItems; the suffix tells the columns apart.
    dropSrcEnemies = LoadIntArray(row, "drop", "_enemy", true);
}

std::vector<int> EnemyGroupInfo::GetEnemies() const {
    // Works on a copy, because enemies must keep its empty places. {12, -1, 7} gives {12, 7}, so
    // an index in the result is no longer a position.
    std::vector<int> present = enemies;
    std::erase_if(present, [](int enemyId) { return enemyId < 0; });
    return present;
}

} // namespace drevan
