#pragma once

#include "units/master/player_unit_info.h"

namespace drevan {

/// A player's standing in one area fight.
struct AreaFightUserData {
    bool IsParticipate() const { return place != 0; }
    std::string ToPlaceString() const;

    int winCount = 0;
    int loseCount = 0;
    int chainWinCount = 0;
    int totalBattleCount = 0;
    int rateRank = 0;
    int ratePoint = 0;
    int place = 0;
    /// Below 1 when there is no higher rank.
    int nextRateRankPoint = 0;
    RECORD(AreaFightUserData);
};

struct AreaFightOpponentBase {
    int64_t userId = 0;
    std::string name;
    AreaFightUserData player;
    RECORD(AreaFightOpponentBase);
};

/// One legion of another player.
struct AreaFightOpponentsDeckUnit : DeckUnitDetail {
    std::vector<DeckUnitDetail> supportUnits;
    RECORD(AreaFightOpponentsDeckUnit, DeckUnitDetail);
};

/// Somebody to fight.
struct AreaFightOpponentMatch : AreaFightOpponentBase {
    int rank = 0;
    int formationId = 0;
    int strength = 0;
    std::vector<AreaFightOpponentsDeckUnit> deckUnits;
    RECORD(AreaFightOpponentMatch, AreaFightOpponentBase);
};

/// Somebody in a ranking.
struct AreaFightOpponentUser : AreaFightOpponentBase {
    /// Of their leader.
    int unitId = 0;
    RECORD(AreaFightOpponentUser, AreaFightOpponentBase);
};

/// Somebody to practise against.
struct ServerMatchItem {
    AreaFightUserData player;
    AreaFightOpponentMatch opponent;
    RECORD(ServerMatchItem);
};

} // namespace drevan
