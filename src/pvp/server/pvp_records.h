#pragma once

#include "invasion/server/event_battle_records.h"
#include "invasion/server/invasion_request.h"
#include "invasion/server/pvp_data.h"
#include "units/player/player_records.h"

// What several of the PvP calls share.
namespace drevan {

/// A request about one season of one invasion.
struct PvpSeasonRequest : InvasionRequest {
    int pvpId = 0;
    RECORD(PvpSeasonRequest, InvasionRequest);
};

/// The next reward for medals.
struct NextReachedReward {
    using Rewards = PvP_rewards;

    int medal = 0;
    std::vector<Rewards> rewards;
    RECORD(NextReachedReward);
};

/// A message about a reward.
struct CounterReward {
    bool HasMessage() const { return !subject.empty() && !body.empty(); }

    std::string subject;
    std::string body;
    RECORD(CounterReward);
};

/// A run of wins.
struct PvpChainBattleStatus {
    int winCount = 0;
    int assaultLevel = 0;
    RECORD(PvpChainBattleStatus);
};

/// A cradle that the player holds.
struct PvpTreasureData {
    /// Its slot.
    int no = 0;
    int treasureId = 0;
    /// Its row of "CradleRewardTable".
    int rewardMasterId = 0;
    int point = 0;
    RECORD(PvpTreasureData);
};

/// How a captured player's call for help stands.
struct PlayerRescueCountInfo {
    int rescueRequestNum = 0;
    int rescueRequestExpireUtcTime = 0;
    int friendTryRescueNum = 0;
    RECORD(PlayerRescueCountInfo);
};

/// The player's standing in a season.
struct PvpStanding : PlayerRescueCountInfo {
    int pvpStatus = 0;
    int pvpMedal = 0;
    int pvpRanking = 0;
    RECORD(PvpStanding, PlayerRescueCountInfo);
};

struct PvpPlayerData : PvpStanding {
    int pvpRate = 0;
    int pvpPreviousRate = 0;
    int areaNumber = 0;
    std::optional<PvpChainBattleStatus> chainBattleStatus;
    RECORD(PvpPlayerData, PvpStanding);
};

/// The player's counters after a call that pays or costs something. Each call fills those that it may have changed.
struct PvpPlayerCounters : PvpStanding {
    int jewel = 0;
    int coin = 0;
    int friendPoint = 0;
    int pvpTicket = 0;
    int pvpTicketSpendUtcTime = 0;
    RECORD(PvpPlayerCounters, PvpStanding);
};

/// What the player has after receiving rewards. An empty list is unchanged.
struct PvpUpdateInfo {
    std::optional<PvpPlayerCounters> player;
    std::vector<SeverItemData> items;
    ServerUnitList units;
    std::vector<userAttachmentData> attachments;
    std::optional<NextReachedReward> nextReachedReward;
    RECORD(PvpUpdateInfo);
};

} // namespace drevan
