#pragma once

#include "invasion/rankings/ranking_calls.h"

#include <map>
#include <optional>
#include <vector>

namespace drevan {

/// Whether a ranking is read from its top or around the player's own place.
ENUM(InvasionPointRankingTabType, Top, Around);

/// One listed player, or the player's own line.
struct InvasionRankingUserData {
    InvasionRankingUserData() = default;
    InvasionRankingUserData(const InvResMyRanking& mydata, const InvResRankingInfo& myrankinfo);
    explicit InvasionRankingUserData(const InvResRankingUser& rankingData);

    int64_t userId = 0;
    std::string name;
    /// The master id of the unit shown beside the name.
    int unitId = 0;
    InvasionSide forceType = InvasionSide::None;
    /// Below 1: not ranked.
    int place = 0;
    uint64_t point = 0;
    /// Whether this is the player who asked.
    bool isPlayer = false;
};

/// One ranking read one way: the player's own line and the listed players in the server's order.
struct InvasionRankingData {
    void Initialize(InvasionPointRankingType type, InvasionPointRankingTabType tabType, const InvResMyRanking& myData,
                    const InvResRankingInfo& myRanking, const InvResRanking& rankingData);
    /// Where the player stands among the listed ones, if listed.
    std::optional<int> PlayerIndex() const;

    InvasionPointRankingType targetRankingType = InvasionPointRankingType::AllRanking;
    InvasionPointRankingTabType targetRankingTabType = InvasionPointRankingTabType::Top;
    InvasionRankingUserData myRankingData;
    std::vector<InvasionRankingUserData> otherRankingDatas;
};

/// Every ranking of an event, from the top and around the player.
struct InvasionRankingInfo {
    void InitializeRankingData(const Response_invasion_ranking& res);
    const std::vector<InvasionPointRankingType>& GetEnableRankingTypeList() const { return targetRankingTypeList; }
    /// While the event is being tallied there is no top to show.
    bool IsAggregate() const { return invasionTopRankingDataDic.empty(); }
    const InvasionRankingData* GetInvasionRankingData(InvasionPointRankingType type,
                                                      InvasionPointRankingTabType tabType) const;

    int64_t myUserId = 0;
    std::string name;
    int unitId = 0;
    std::map<InvasionPointRankingType, InvasionRankingData> invasionTopRankingDataDic;
    std::map<InvasionPointRankingType, InvasionRankingData> invasionNearRankingDataDic;
    /// In the order the window pages through them.
    std::vector<InvasionPointRankingType> targetRankingTypeList;
};

/// A line by a range of places, or by a threshold of points.
ENUM(InvasionRewardType, Ranking, Point);
/// `Completed` once the threshold is reached.
ENUM(InvasionRewardState, Default, UserPosition, Completed);

/// One reward line: a range of places, or a threshold of points.
struct InvasionRewardNodeData {
    InvasionRewardState targetRewardState = InvasionRewardState::Default;
    InvasionRewardType targetRewardType = InvasionRewardType::Ranking;
    int maxValue = 0;
    int minValue = 0;
    uint64_t arrivalValue = 0;
    std::vector<InvResRewardItem> rewards;
    /// It can be claimed now.
    bool isReceivable = false;
    /// The server's id of a line for points.
    int rewardId = 0;
};

struct InvasionRewardData {
    void Initialize(InvasionPointRankingType type, InvasionRewardType rewardType, const InvResReward& reward);
    void Initialize(int rank, uint64_t point, InvasionPointRankingType type, InvasionRewardType rewardType,
                    const std::vector<InvResReachedRewardNode>& nodes);
    /// A line for points as the player's points make it: completed once reached.
    static InvasionRewardNodeData SetReachedRewardData(const InvResReachedRewardNode& node, uint64_t myPoint);

    InvasionPointRankingType targetRankingType = InvasionPointRankingType::AllRanking;
    InvasionRewardType targetRewardType = InvasionRewardType::Ranking;
    std::vector<InvasionRewardNodeData> rewardNodeDatas;
    int myRank = 0;
    uint64_t myPoint = 0;
};

/// The rewards by final place, per ranking.
struct InvasionRewardInfo {
    void InitializeRewardData(const Response_invasion_reward& res);
    bool IsEnable() const { return !invasionRewardDataDic.empty(); }
    const InvasionRewardData* GetInvasionRewardData(InvasionPointRankingType type) const;

    std::map<InvasionPointRankingType, InvasionRewardData> invasionRewardDataDic;
};

/// The rewards of reaching so many points.
struct InvasionReachedRewardInfo {
    void InitializeReachedRewardData(const Response_invasion_reward& res);
    bool IsEnable() const { return !reachedRewardData.rewardNodeDatas.empty(); }

    InvasionRewardData reachedRewardData;
};

/// One side's line of the side rewards.
struct InvasionForceRewardData {
    NESTED_ENUM(WinState, Draw, Win, Lose);

    InvasionSide affiliation = InvasionSide::None;
    WinState winState = WinState::Draw;
    uint64_t point = 0;
    int areaCount = 0;
    std::vector<InvResRewardItem> rewards;
    /// The event still runs: no side has won yet, and a line of a draw pays so only if it ends level.
    bool inProgress = false;
};

/// What each side gets by the event's outcome, with the final standing.
struct InvasionForceRewardInfo {
    void InitializeForceRewardInfo(const InvResForceRewardInfo& res,
                                   const std::vector<InvResForceSetting>& forcesetting);
    bool IsEnable() const { return !forceRewardData.empty(); }
    bool IsWin() const;
    bool IsLose() const;
    bool IsDraw() const;

    InvasionSide myAffiliation = InvasionSide::None;
    InvasionSide winAffiliation = InvasionSide::None;
    std::vector<InvasionForceRewardData> forceRewardData;
    std::vector<InvResForceSetting> forceSetting;
};

/// An event's rankings and rewards, built from one answer of each kind.
class InvasionRankingManager {
public:
    NESTED_ENUM(RankingStatus, None = 0, TopRanking = 2, AroundRanking = 4, RankingReward = 8, ReachedReward = 16,
                ForceReward = 32);

    void SetData(int targetInvasionId, const Response_invasion_ranking& rankingRes,
                 const Response_invasion_reward& rewardRes);
    /// With the ranking already read into its records.
    void SetData(int targetInvasionId, InvasionRankingInfo ranking, const Response_invasion_reward& rewardRes);
    /// Every flag of `target` is set.
    bool IsEnableDisp(RankingStatus target) const { return (rankingStatus & int(target)) == int(target); }
    const std::vector<InvasionPointRankingType>& GetEnableRankingType() const {
        return rankingInfo.GetEnableRankingTypeList();
    }
    const InvasionRankingData* GetRankingData(InvasionPointRankingType type, InvasionPointRankingTabType tab) const {
        return rankingInfo.GetInvasionRankingData(type, tab);
    }
    const InvasionRewardData* GetRankingRewardData(InvasionPointRankingType type) const {
        return rewardInfo.GetInvasionRewardData(type);
    }
    const InvasionForceRewardInfo& GetForceRewardInfo() const { return forceRewardInfo; }
    const InvasionReachedRewardInfo& GetReachedRewardInfo() const { return reachedRewardInfo; }
    int invasionId() const { return _invasionId; }

    /// The title keys of a ranking and of its rewards by place; empty for a kind that is not one.
    static std::string RankingTitleKey(InvasionPointRankingType type);
    static std::string RewardTitleKey(InvasionPointRankingType type);

    InvasionRankingInfo rankingInfo;
    InvasionRewardInfo rewardInfo;
    InvasionForceRewardInfo forceRewardInfo;
    InvasionReachedRewardInfo reachedRewardInfo;
    /// A union of `RankingStatus` flags.
    int rankingStatus = 0;

private:
    void SetRewardInfo(const Response_invasion_reward& res);

    int _invasionId = 0;
};

} // namespace drevan
