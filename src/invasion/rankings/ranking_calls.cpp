/*
 * Gives the field lists of the ranking and reward records, and builds the requests for their
 * calls. The endpoints in the header pair these requests with the responses.
 */
#include "invasion/rankings/ranking_calls.h"

#include <algorithm>

namespace drevan {

SCHEMA(InvResRankedPlayer, FIELDS(userId, name, unitId, forceNumber, forceType));
SCHEMA(InvResRankingUser, FIELDS(place, point));
SCHEMA(InvResRanking, FIELDS(rankType, users));
SCHEMA(InvResRankingInfo, FIELDS(rankingType, place, point));
SCHEMA(InvResMyRanking, FIELDS(myRankingList));
SCHEMA(InvasionSeasonResponse, FIELDS(invasionName, releaseUtcTime, expireUtcTime));
SCHEMA(Response_invasion_ranking, FIELDS(topRanking, nearRanking, myRanking));
SCHEMA(InvResRewardInfo, FIELDS(minPlace, maxPlace, rewards));
SCHEMA(InvResReward, FIELDS(rankingType, myRank, myPoint, rankingRewardList));
SCHEMA(InvResReachedRewardNode, FIELDS(invasionPoint, isReceivable, rewardId, rewards));
SCHEMA(InvResReachedRewardInfo, FIELDS(myPoint, myRank, rankingType, reachReward));
SCHEMA(InvResForceRewardNode, FIELDS(forceType, invasionPoint, invasionAreaNum, rewards));
SCHEMA(InvResForceRewardInfo, FIELDS(winForceType, myForceType, condition));
SCHEMA(Response_invasion_reward, FIELDS(rankingList, reachedRewardList, forcereward, forceSetting));
SCHEMA(InvasionRewardClaim, FIELDS(reachRewardList, player, items));
SCHEMA(Response_getreward_invasion);
SCHEMA(Response_getreward_getspecifiedreward);
SCHEMA(Request_getreward_getspecifiedreward, FIELDS(reachRewardId));

// Keeps each type once, in the order first met: Raid, All, Raid gives Raid, All. A ranking counts
// even if its `users` is empty.
std::vector<InvasionPointRankingType> Response_invasion_ranking::GetRankingTypes() const {
    std::vector<InvasionPointRankingType> types;
    for (const InvResRanking& ranking : topRanking) {
        if (std::ranges::count(types, ranking.rankType) == 0) {
            types.push_back(ranking.rankType);
        }
    }
    // The result is never empty, so a caller can take its first element.
    return types.empty() ? std::vector{InvasionPointRankingType::AllRanking} : types;
}

// Also serves the reward list, through the `Create_invasion_reward` alias, and the claim of all
// rewards below. A change here reaches all three calls.
Request_invasion_ranking QvApi::Create_invasion_ranking(int invasionId) {
    Request_invasion_ranking request;
    request.invasionId = invasionId;
    return request;
}

Request_getreward_invasion QvApi::Create_invasion_getreward(int invasionId) {
    return Create_invasion_ranking(invasionId);
}

// Needs both ids: the event's goes in the inherited field, the line's in `reachRewardId`.
Request_getreward_getspecifiedreward QvApi::Create_invasion_getspecifiedreward(int invasionId, int rewardId) {
    Request_getreward_getspecifiedreward request;
    request.invasionId = invasionId;
    request.reachRewardId = rewardId;
    return request;
}

} // namespace drevan
