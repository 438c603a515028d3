/*
 * Declares the calls that read rankings, past seasons and reward lists; none of their requests
 * carries anything to change. A ranking is chosen by season and category, the history by invasion
 * alone. The three reward lists share one request type, and the path decides which list comes
 * back. PvPReward turns the lists by place and by medals into the rows of its tabs.
 */
#pragma once

#include "api/gateway.h"
#include "pvp/server/pvp_records.h"

// Rankings, past seasons and the lists of rewards.
namespace drevan {

// The value is sent as the category of a ranking request, so a change to the order here can make
// the server return another list.
ENUM(PvPRankingType, Top, My, Friend, Reward);

struct Request_pvp_ranking : PvpSeasonRequest {
    /// A `PvPRankingType`.
    int category = 0;
    RECORD(Request_pvp_ranking, PvpSeasonRequest);
};

struct PvpRankerData {
    // 64 bits wide, and a number, whereas the requests that start a battle take user ids as text.
    int64_t userId = 0;
    std::string name;
    int unitId = 0;
    int place = 0;
    int medals = 0;
    int battleNum = 0;
    int winNum = 0;
    int loseNum = 0;
    int chainWinNum = 0;
    int counterWinNum = 0;
    int counterLoseNum = 0;
    RECORD(PvpRankerData);
};

struct Response_pvp_ranking : QvApiResponseBase {
    std::string pvpName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    std::vector<PvpRankerData> ranking;
    // The player's own row, held apart from the list so that it is at hand whether or not the list
    // includes it.
    PvpRankerData myRanking;
    RECORD(Response_pvp_ranking, QvApiResponseBase);
};

using Request_pvp_history = InvasionRequest;

// Its pvpId can go into a PvpSeasonRequest to ask for the ranking or the rewards of that past
// season.
struct PvpHistoryData {
    int pvpId = 0;
    std::string pvpName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(PvpHistoryData);
};

struct Response_pvp_history : QvApiResponseBase {
    std::vector<PvpHistoryData> pvpInfo;
    RECORD(Response_pvp_history, QvApiResponseBase);
};

using Request_pvp_rewardList = PvpSeasonRequest;

/// Base of the three lists of rewards.
struct PvpRewardListResponse : QvApiResponseBase {
    std::string pvpName;
    /// The wire spells it so.
    int releaseUtxTime = 0;
    int expireUtcTime = 0;
    RECORD(PvpRewardListResponse, QvApiResponseBase);
};

struct Response_pvp_rankingRewardList : PvpRewardListResponse {
    // One range of places and what it pays. PvPReward::MakeRankingRows takes the whole response
    // and gives the rows to show.
    struct RankingRewardList {
        int minPlace = 0;
        int maxPlace = 0;
        std::vector<PvP_rewards> rewards;
        RECORD(RankingRewardList);
    };

    int myPlace = 0;
    std::vector<RankingRewardList> rankingRewardList;
    RECORD(Response_pvp_rankingRewardList, PvpRewardListResponse);
};

struct Response_pvp_reachedRewardList : PvpRewardListResponse {
    struct ReachedRewardList {
        int medals = 0;
        std::vector<PvP_rewards> rewards;
        RECORD(ReachedRewardList);
    };

    int myPlace = 0;
    // Compared with the medals of the entries, this tells which rewards are reached;
    // PvPReward::MakeArrivalRows also finds the next target from this response.
    int myMedals = 0;
    std::vector<ReachedRewardList> reachedRewardList;
    RECORD(Response_pvp_reachedRewardList, PvpRewardListResponse);
};

// A flat list: cradle rewards depend on neither place nor medals, so there is nothing of the
// player's here.
struct Response_pvp_cradleRewardList : PvpRewardListResponse {
    std::vector<PvP_rewards> rewards;
    RECORD(Response_pvp_cradleRewardList, PvpRewardListResponse);
};

namespace QvApi {
inline constexpr Endpoint<Request_pvp_ranking, Response_pvp_ranking> Call_pvp_ranking{"pvp/ranking"};
inline constexpr Endpoint<Request_pvp_history, Response_pvp_history> Call_pvp_history{"pvp/pastpvplist"};
inline constexpr Endpoint<Request_pvp_rewardList, Response_pvp_rankingRewardList> Call_pvp_rankingRewardList{
    "pvp/rewardlist/ranking"};
inline constexpr Endpoint<Request_pvp_rewardList, Response_pvp_reachedRewardList> Call_pvp_reachedRewardList{
    "pvp/rewardlist/reached"};
inline constexpr Endpoint<Request_pvp_rewardList, Response_pvp_cradleRewardList> Call_pvp_CradleRewardList{
    "pvp/rewardlist/treasure"};
} // namespace QvApi

} // namespace drevan
