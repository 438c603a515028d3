/*
 * Sorts each side's damage records for the result screens and adds up their damage.
 */
#include "battle/flow/battle_clear_data.h"

#include "shell/util/long_math.h"

namespace drevan {

std::shared_ptr<BattleClearData> BattleClearData::Create(Records player, Records enemy) {
    for (Records* records : {&player, &enemy}) {
        // The sort is stable, so units with equal damage keep the roster's order: 50, 80, 50
        // becomes 80, then the two 50s as they came.
        std::ranges::stable_sort(*records, std::greater(), &CharaBattleRecord::atkDamage);
    }
    const auto data = std::make_shared<BattleClearData>();
    data->playerRecords = std::move(player);
    data->enemyRecords = std::move(enemy);
    return data;
}

int64_t BattleClearData::GetTotalDamage(const Records& records) {
    int64_t total = 0;
    for (const CharaBattleRecord& record : records) {
        total = LongExtensions::Add(total, record.atkDamage());
    }
    return total;
}

} // namespace drevan
