#pragma once

#include "api/gateway.h"
#include "invasion/server/invasion_records.h"
#include "invasion/server/invasion_request.h"
#include "shell/player/user_data.h"
#include "units/player/player_records.h"

namespace drevan {

/// What the event's players are ranked by.
ENUM(InvasionPointRankingType, AllRanking = 1, DispatchRanking, EventRanking, RaidRanking);

/// Who somebody in a ranking is.
struct InvResRankedPlayer {
    int64_t userId = 0;
    std::string name;
    /// Of their leader.
    int unitId = 0;
    /// Their world.
    int forceNumber = 0;
    InvasionSide forceType = InvasionSide::None;
    RECORD(InvResRankedPlayer);
};

struct InvResRankingUser : InvResRankedPlayer {
    int place = 0;
    uint64_t point = 0;
    RECORD(InvResRankingUser, InvResRankedPlayer);
};

struct InvResRanking {
    InvasionPointRankingType rankType{};
    std::vector<InvResRankingUser> users;
    RECORD(InvResRanking);
};

struct InvResRankingInfo {
    InvasionPointRankingType rankingType{};
    int place = 0;
    uint64_t point = 0;
    RECORD(InvResRankingInfo);
};

struct InvResMyRanking : InvResRankedPlayer {
    std::vector<InvResRankingInfo> myRankingList;
    RECORD(InvResMyRanking, InvResRankedPlayer);
};

/// An answer about one event, present or past.
struct InvasionSeasonResponse : QvApiResponseBase {
    std::string invasionName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(InvasionSeasonResponse, QvApiResponseBase);
};

struct Response_invasion_ranking : InvasionSeasonResponse {
    /// The rankings to show: those that have a top, or else only the overall one.
    std::vector<InvasionPointRankingType> GetRankingTypes() const;

    std::vector<InvResRanking> topRanking;
    /// The players around the one who asks.
    std::vector<InvResRanking> nearRanking;
    InvResMyRanking myRanking;
    RECORD(Response_invasion_ranking, InvasionSeasonResponse);
};

using InvResRewardItem = PvP_rewards;

struct InvResRewardInfo {
    int minPlace = 0;
    int maxPlace = 0;
    std::vector<InvResRewardItem> rewards;
    RECORD(InvResRewardInfo);
};

/// The rewards of one ranking.
struct InvResReward {
    InvasionPointRankingType rankingType{};
    int myRank = 0;
    uint64_t myPoint = 0;
    std::vector<InvResRewardInfo> rankingRewardList;
    RECORD(InvResReward);
};

/// A reward for reaching so many points.
struct InvResReachedRewardNode {
    bool IsReached(uint64_t myPoint) const { return invasionPoint <= myPoint; }
    bool IsReceivable() const { return isReceivable == 1; }

    uint64_t invasionPoint = 0;
    int isReceivable = 0;
    int rewardId = 0;
    std::vector<InvResRewardItem> rewards;
    RECORD(InvResReachedRewardNode);
};

struct InvResReachedRewardInfo {
    uint64_t myPoint = 0;
    int myRank = 0;
    InvasionPointRankingType rankingType{};
    std::vector<InvResReachedRewardNode> reachReward;
    RECORD(InvResReachedRewardInfo);
};

/// How one side has done, and what it gets.
struct InvResForceRewardNode {
    InvasionSide forceType = InvasionSide::None;
    uint64_t invasionPoint = 0;
    int invasionAreaNum = 0;
    std::vector<InvResRewardItem> rewards;
    RECORD(InvResForceRewardNode);
};

struct InvResForceRewardInfo {
    /// Neither of the two sides until the event is over.
    InvasionSide winForceType = InvasionSide::None;
    InvasionSide myForceType = InvasionSide::None;
    std::vector<InvResForceRewardNode> condition;
    RECORD(InvResForceRewardInfo);
};

struct Response_invasion_reward : InvasionSeasonResponse {
    std::vector<InvResReward> rankingList;
    std::optional<InvResReachedRewardInfo> reachedRewardList;
    std::vector<InvResForceRewardInfo> forcereward;
    std::vector<InvResForceSetting> forceSetting;
    RECORD(Response_invasion_reward, InvasionSeasonResponse);
};

/// What a claim of rewards for points paid: `reachReward` lists the lines paid by it; the player's currencies and
/// items as the payment left them.
struct InvasionRewardClaim : InvasionSeasonResponse {
    InvResReachedRewardInfo reachRewardList;
    std::optional<UserData> player;
    ServerItemList items;
    RECORD(InvasionRewardClaim, InvasionSeasonResponse);
};

/// Every line that can be collected.
struct Response_getreward_invasion : InvasionRewardClaim {
    RECORD(Response_getreward_invasion, InvasionRewardClaim);
};

/// One line.
struct Response_getreward_getspecifiedreward : InvasionRewardClaim {
    RECORD(Response_getreward_getspecifiedreward, InvasionRewardClaim);
};

using Request_getreward_invasion = InvasionRequest;

struct Request_getreward_getspecifiedreward : InvasionRequest {
    /// The one line claimed.
    int reachRewardId = 0;
    RECORD(Request_getreward_getspecifiedreward, InvasionRequest);
};

using Request_invasion_ranking = InvasionRequest;
using Request_invasion_reward = InvasionRequest;

namespace QvApi {

Request_invasion_ranking Create_invasion_ranking(int invasionId);
inline constexpr Endpoint<Request_invasion_ranking, Response_invasion_ranking> Call_invasion_ranking{
    "/invasion/ranking"};

inline constexpr auto& Create_invasion_reward = Create_invasion_ranking;
inline constexpr Endpoint<Request_invasion_reward, Response_invasion_reward> Call_invasion_reward{
    "/invasion/ranking/reward"};

Request_getreward_invasion Create_invasion_getreward(int invasionId);
inline constexpr Endpoint<Request_getreward_invasion, Response_getreward_invasion> Call_invasion_getreward{
    "/invasion/ranking/getreward"};
Request_getreward_getspecifiedreward Create_invasion_getspecifiedreward(int invasionId, int rewardId);
inline constexpr Endpoint<Request_getreward_getspecifiedreward, Response_getreward_getspecifiedreward>
    Call_invasion_getspecifiedreward{"/invasion/ranking/getspecifiedreward"};

} // namespace QvApi

} // namespace drevan
