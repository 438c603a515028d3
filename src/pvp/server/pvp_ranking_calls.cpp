/*
 * Lists the fields of the ranking, history and reward records for the wire. The title and the
 * times of the three reward lists are named once, for their base.
 */
#include "pvp/server/pvp_ranking_calls.h"

namespace drevan {

SCHEMA(Request_pvp_ranking, FIELDS(category));
SCHEMA(PvpRankerData, FIELDS(userId, name, unitId, place, medals, battleNum, winNum, loseNum, chainWinNum,
                             counterWinNum, counterLoseNum));
SCHEMA(Response_pvp_ranking, FIELDS(pvpName, releaseUtcTime, expireUtcTime, ranking, myRanking));
SCHEMA(PvpHistoryData, FIELDS(pvpId, pvpName, releaseUtcTime, expireUtcTime));
SCHEMA(Response_pvp_history, FIELDS(pvpInfo));
// releaseUtxTime has to stay as it is, although the other records here say releaseUtcTime.
SCHEMA(PvpRewardListResponse, FIELDS(pvpName, releaseUtxTime, expireUtcTime));
SCHEMA(Response_pvp_rankingRewardList::RankingRewardList, FIELDS(minPlace, maxPlace, rewards));
SCHEMA(Response_pvp_rankingRewardList, FIELDS(myPlace, rankingRewardList));
SCHEMA(Response_pvp_reachedRewardList::ReachedRewardList, FIELDS(medals, rewards));
SCHEMA(Response_pvp_reachedRewardList, FIELDS(myPlace, myMedals, reachedRewardList));
SCHEMA(Response_pvp_cradleRewardList, FIELDS(rewards));

} // namespace drevan
