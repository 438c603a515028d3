#pragma once

#include "battle/drops/drop_item_info.h"

namespace drevan {

/// What an enemy may drop.
struct EnemyDropInfo : BaseInfo {
    int id = 0;
    int dropDepartProb = 0;
    std::vector<DropItemInfo> itemInfos;

    void LoadRecord(const TableRow& row) override;
    RECORD(EnemyDropInfo);
};

/// What the parts of an enemy drop.
struct EnemyPartsDropInfo : BaseInfo {
    struct DropInfo {
        int enemyId = 0;
        int dropId = 0;

        RECORD(DropInfo);
    };

    std::vector<DropInfo> dropInfos;

    RECORD(EnemyPartsDropInfo);
};

/// A row of "EnemyGroupTable": the enemies of one wave.
struct EnemyGroupInfo : BaseInfo {
    int id = 0;
    /// The enemy row at each place, from `Leader` to `SubRight`; a negative id leaves the place empty.
    std::vector<int> enemies;
    int groupAI = 0;
    std::vector<int> dropItems;
    std::vector<int> dropSrcEnemies;
    std::vector<EnemyPartsDropInfo> dropPartsItems;

    void LoadRecord(const TableRow& row) override;
    /// Without the empty places.
    std::vector<int> GetEnemies() const;

    RECORD(EnemyGroupInfo);
};

} // namespace drevan
