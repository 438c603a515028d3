#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The shared boss as one fight meets it.
struct RaidBossParam {
    RaidBossParam() = default;
    /// The server tells the rate in tenths.
    RaidBossParam(int rate, int64_t hp, int64_t maxHp) : damageRate(float(rate) / 10), raidHp(hp), raidMaxHp(maxHp) {}

    float damageRate = 0;
    int64_t raidHp = 0;
    int64_t raidMaxHp = 0;
    RECORD(RaidBossParam);
};

/// Percentages by which a fight scales the boss's values.
struct RaidBoostData {
    int hp = 0;
    int atk = 0;
    int bra = 0;
    int brd = 0;
    int def = 0;
    RECORD(RaidBoostData);
};

} // namespace drevan
