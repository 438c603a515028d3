/*
 * Names the schema fields of a raid and works out how much of the boss's health is left.
 */
#include "invasion/server/raid_data.h"

namespace drevan {

SCHEMA(RaidData::RaidDifficultyInfo, FIELDS(difficulty, spendPvPTicket, addDamageBonus));
SCHEMA(RaidData::RaidStatus, FIELDS(raidLevel, maxRaidLevel, hp, maxHp, perDifficultyInfo));
SCHEMA(RaidData::RaidPointAssign, FIELDS(raidPointKind, itemCategory, itemId, baseAmount, resultAmount));
SCHEMA(RaidData, FIELDS(raidId, bannerURL, releaseUtcTime, expireUtcTime, raidStatus, raidPointAssign, exchangeTabId,
                        addPointBonusRate, levelDownUtcTime, refleshUtcTime, infoHash, invasionId, adventRaidId,
                        forceType, areaNumber, stintTurn, actionId, actionUtcTime, rewardInvasionPoint, isDamageBonus));

float RaidData::RaidStatus::GetHpPercent() const {
    constexpr int kKeptDigits = 5;
    int64_t left = hp;
    int64_t whole = maxHp;
    // Both numbers lose the same digits, so their ratio barely changes: 6172839 of 12345678
    // becomes 6172 of 12345, about 0.49996. A small remainder can reach 0 this way.
    while (Digit(whole) > kKeptDigits) {
        left /= 10;
        whole /= 10;
    }
    // A maximum of 0 gives 0 instead of a division by zero.
    return whole > 0 ? float(left) / float(whole) : 0;
}

int RaidData::Digit(int64_t value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

} // namespace drevan
