#pragma once

#include "pvp/server/pvp_ranking_calls.h"

namespace drevan {

class Texture;

/// One row of a ranking.
struct PvPRankingItemData {
    PvpRankerData userData;
    /// The player's own, by which their row is known.
    PvpRankerData myData;
    /// The pictures of the first places.
    std::vector<std::shared_ptr<Texture>> rankTextuer;
};

/// One row of the rewards for places or for medals.
struct PvPRewardData {
    NESTED_ENUM(RewardType, Ranking, Medale);
    NESTED_ENUM(RewardState, Default, UserPosition, Completed);

    RewardType type = RewardType::Ranking;
    RewardState state = RewardState::Default;
    int arrivalMedal = 0;
    int maxRank = 0;
    int minRank = 0;
    std::vector<PvP_rewards> rewards;
};

/// One row of what cradles hold.
struct PvPCradleBonusData {
    PvP_rewards reward;
};

} // namespace drevan
