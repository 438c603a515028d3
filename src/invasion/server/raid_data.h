#pragma once

#include "engine/core/schema.h"
#include "invasion/server/event_lists.h"
#include "units/enums/invasion_side.h"

namespace drevan {

/// One raid boss, as the server tells it.
struct RaidData {
    NESTED_ENUM(ActionType, Move = 2, Attack, Destruct);

    struct RaidDifficultyInfo {
        /// From 1.
        int difficulty = 0;
        int spendPvPTicket = 0;
        /// In tenths.
        int addDamageBonus = 0;
        RECORD(RaidDifficultyInfo);
    };

    struct RaidStatus {
        /// From 0 to 1.
        float GetHpPercent() const;

        int raidLevel = 0;
        int maxRaidLevel = 0;
        int64_t hp = 0;
        int64_t maxHp = 0;
        std::vector<RaidDifficultyInfo> perDifficultyInfo;
        RECORD(RaidStatus);
    };

    struct RaidPointAssign {
        int raidPointKind = 0;
        int itemCategory = 0;
        int itemId = 0;
        int baseAmount = 0;
        int resultAmount = 0;
        RECORD(RaidPointAssign);
    };

    bool IsOpenNews() const { return !infoHash.empty(); }
    float GetHpPercent() const { return raidStatus.GetHpPercent(); }
    /// How many decimal digits it has.
    static int Digit(int64_t value);

    /// Also the quest group of its fights.
    int raidId = 0;
    std::string bannerURL;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RaidStatus raidStatus;
    std::vector<RaidPointAssign> raidPointAssign;
    int exchangeTabId = 0;
    float addPointBonusRate = 0;
    int levelDownUtcTime = 0;
    /// When an open raid page asks for it again.
    int refleshUtcTime = 0;
    std::string infoHash;
    int invasionId = 0;
    int adventRaidId = 0;
    /// The boss's own side; the other one fights it.
    InvasionSide forceType = InvasionSide::None;
    int areaNumber = 0;
    /// 0 for no limit.
    int stintTurn = 0;
    /// An `ActionType`: what the boss does at `actionUtcTime`.
    int actionId = 0;
    int actionUtcTime = 0;
    int rewardInvasionPoint = 0;
    int isDamageBonus = 0;
    RECORD(RaidData);
};

} // namespace drevan
