/*
 * Holds one PvP season as plain data: its time window, its bonus tables, its treasure rewards and
 * its campaigns. `PvpData` owns all of it by value through nested vectors, so copying a season
 * copies every list.
 */
#pragma once

#include "api/time/release_time.h"
#include "engine/core/schema.h"
#include "invasion/server/event_lists.h"

namespace drevan {

/// One line of a reward list.
struct PvP_rewards {
    // A plain `int` here, as in `RaidData::RaidPointAssign`, while `InvResGainItems` carries an
    // `ItemKind`.
    int itemCategory = 0;
    int itemId = 0;
    int itemLevel = 0;
    int amount = 0;
    RECORD(PvP_rewards);
};

/// One PvP season, as the server tells it. Each `gainPercent` holds from its threshold upwards.
struct PvpData {
    // Serves both the medal and the invasion point table, so a field added here appears in both.
    struct AssaultLevelBonus {
        int assaultLevel = 0;
        int gainPercent = 0;
        RECORD(AssaultLevelBonus);
    };

    struct WinCountBonus {
        int winCount = 0;
        int gainPercent = 0;
        RECORD(WinCountBonus);
    };

    struct TreasureIdPickups {
        using Rewards = PvP_rewards;

        int treasureId = 0;
        std::vector<Rewards> rewards;
        RECORD(TreasureIdPickups);
    };

    struct Campaigns {
        using ReleaseTimeList = ReleaseTime;

        struct AssaultLevelSetting {
            int assaultLevel = 0;
            // A fractional rate, unlike the whole-number `gainPercent` of the season's own tables.
            float addBonusRate = 0;
            RECORD(AssaultLevelSetting);
        };

        std::vector<int> pvpCampaignIdList;
        std::vector<AssaultLevelSetting> assaultLevelSetting;
        std::vector<ReleaseTime> releaseTimeList;
        RECORD(Campaigns);
    };

    using AssaultLevelMedalBonus = AssaultLevelBonus;
    using AssaultLevelInvasionPointBonus = AssaultLevelBonus;
    using WinCountMedalBonus = WinCountBonus;
    using WinCountInvasionPointBonus = WinCountBonus;

    int pvpId = 0;
    std::string bannerURL;
    int exchangeTabId = 0;
    // Together with `expireUtcTime` this is the window that the shop link tests to tell whether a
    // season is open.
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    std::vector<AssaultLevelBonus> assaultLevelMedalBonus;
    std::vector<AssaultLevelBonus> assaultLevelInvasionPointBonus;
    std::vector<WinCountBonus> winCountMedalBonus;
    std::vector<WinCountBonus> winCountInvasionPointBonus;
    std::vector<TreasureIdPickups> treasureIdPickups;
    std::vector<Campaigns> campaigns;
    RECORD(PvpData);
};

} // namespace drevan
