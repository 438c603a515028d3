#pragma once

#include "battle/rules/chara_battle_record.h"

namespace drevan {

/// The damage records of both sides, for the result screens. It is `Hub().battleClearData`.
class BattleClearData {
public:
    using Records = std::vector<CharaBattleRecord>;

    /// From the records of each side's units, in the roster's order.
    static std::shared_ptr<BattleClearData> Create(Records player, Records enemy);

    // Whoever dealt most comes first.
    const Records& GetPlayerRecord() const { return playerRecords; }
    const Records& GetEnemyRecord() const { return enemyRecords; }

    static int64_t GetTotalDamage(const Records& records);
    int64_t GetPlayerTotalDamage() const { return GetTotalDamage(playerRecords); }
    int64_t GetEnemyTotalDamage() const { return GetTotalDamage(enemyRecords); }

private:
    Records playerRecords;
    Records enemyRecords;
};

} // namespace drevan
