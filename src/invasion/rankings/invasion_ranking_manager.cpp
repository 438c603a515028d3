/*
 * Turns the server's ranking and reward answers into the tables that the ranking pages read. The
 * manager's SetData stores the rankings of each kind, fills the rewards by rank, by points and by
 * side, and then records in the bit mask rankingStatus which of them can be shown. Old contents
 * are dropped on each fill, so a second call keeps nothing of the first. Lookups by kind return
 * pointers into these tables, null for an absent kind, and such a pointer must not be kept across
 * the next fill.
 */
#include "invasion/rankings/invasion_ranking_manager.h"

#include <algorithm>

namespace drevan {

namespace {

/// The first entry of each kind, by the kind `key` reads.
template <class T, class Key>
std::map<InvasionPointRankingType, const T*> FirstOfEachType(const std::vector<T>& entries, Key key) {
    // The map holds pointers into `entries`, so that vector must outlive it and stay unchanged
    // while it is in use.
    std::map<InvasionPointRankingType, const T*> found;
    for (const T& entry : entries) {
        // try_emplace leaves an existing key alone, which is what makes the first entry win over
        // repeats. std::invoke lets `key` be a plain pointer to a member.
        found.try_emplace(std::invoke(key, entry), &entry);
    }
    return found;
}

} // namespace

// Players in a ranking.

InvasionRankingUserData::InvasionRankingUserData(const InvResMyRanking& mydata, const InvResRankingInfo& myrankinfo)
    : userId(mydata.userId),
      name(mydata.name),
      unitId(mydata.unitId),
      forceType(mydata.forceType),
      place(myrankinfo.place),
      point(myrankinfo.point),
      isPlayer(true) {}

// Leaves isPlayer at its default, since the row alone cannot tell who is playing;
// InvasionRankingData::Initialize sets it by comparing user ids.
InvasionRankingUserData::InvasionRankingUserData(const InvResRankingUser& rankingData)
    : userId(rankingData.userId),
      name(rankingData.name),
      unitId(rankingData.unitId),
      forceType(rankingData.forceType),
      place(rankingData.place),
      point(rankingData.point) {}

void InvasionRankingData::Initialize(InvasionPointRankingType type, InvasionPointRankingTabType tabType,
                                     const InvResMyRanking& myData, const InvResRankingInfo& myRanking,
                                     const InvResRanking& rankingData) {
    targetRankingType = type;
    targetRankingTabType = tabType;
    // The player's own line is kept apart from the listed rows, so it is there even when the list
    // does not reach the player's place.
    myRankingData = InvasionRankingUserData(myData, myRanking);
    otherRankingDatas.clear();
    otherRankingDatas.reserve(rankingData.users.size());
    for (const InvResRankingUser& user : rankingData.users) {
        InvasionRankingUserData& row = otherRankingDatas.emplace_back(user);
        row.isPlayer = user.userId == myData.userId;
    }
}

// Gives the position in the list, not the place in the ranking: a player at place 53 who stands
// third in the list yields 2. A list without the player yields no value.
std::optional<int> InvasionRankingData::PlayerIndex() const {
    const auto found = std::ranges::find(otherRankingDatas, myRankingData.userId, &InvasionRankingUserData::userId);
    if (found == otherRankingDatas.end()) {
        return std::nullopt;
    }
    return int(found - otherRankingDatas.begin());
}

void InvasionRankingInfo::InitializeRankingData(const Response_invasion_ranking& res) {
    invasionTopRankingDataDic.clear();
    invasionNearRankingDataDic.clear();
    targetRankingTypeList.clear();
    myUserId = res.myRanking.userId;
    name = res.myRanking.name;
    unitId = res.myRanking.unitId;
    // Points into `res`, which stays alive for the whole call.
    const auto tops = FirstOfEachType(res.topRanking, &InvResRanking::rankType);
    for (const InvResRanking& ranking : res.topRanking) {
        // A kind that this game does not know has no title to show it under.
        const bool known = ranking.rankType >= InvasionPointRankingType::AllRanking &&
                           ranking.rankType <= InvasionPointRankingType::RaidRanking;
        // The top list alone decides which kinds are shown, in the server's order. The count test
        // keeps a repeated kind from being listed twice, and its first entry is the one that
        // `tops` holds.
        if (known && std::ranges::count(targetRankingTypeList, ranking.rankType) == 0) {
            targetRankingTypeList.push_back(ranking.rankType);
        }
    }
    const auto nears = FirstOfEachType(res.nearRanking, &InvResRanking::rankType);
    const auto mine = FirstOfEachType(res.myRanking.myRankingList, &InvResRankingInfo::rankingType);
    for (const InvasionPointRankingType type : targetRankingTypeList) {
        // The server sends every kind in all three lists; a kind missing from one reads as nobody listed, unranked.
        const auto own = mine.find(type);
        const InvResRankingInfo myLine = own != mine.end() ? *own->second : InvResRankingInfo{type, 0, 0};
        // at() cannot throw here, because each kind in targetRankingTypeList was taken from the
        // same top list that `tops` was built from.
        invasionTopRankingDataDic[type].Initialize(type, InvasionPointRankingTabType::Top, res.myRanking, myLine,
                                                   *tops.at(type));
        const auto near = nears.find(type);
        invasionNearRankingDataDic[type].Initialize(type, InvasionPointRankingTabType::Around, res.myRanking, myLine,
                                                    near != nears.end() ? *near->second : InvResRanking{type, {}});
    }
    // Keeps the list from being empty, so there is a first kind to select. No data is filled in
    // for this stand-by entry, and GetInvasionRankingData returns null for it.
    if (targetRankingTypeList.empty()) {
        targetRankingTypeList.push_back(InvasionPointRankingType::AllRanking);
    }
}

const InvasionRankingData* InvasionRankingInfo::GetInvasionRankingData(InvasionPointRankingType type,
                                                                       InvasionPointRankingTabType tabType) const {
    // Any tab other than Around reads the top table.
    const auto& rankings =
        tabType == InvasionPointRankingTabType::Around ? invasionNearRankingDataDic : invasionTopRankingDataDic;
    const auto found = rankings.find(type);
    return found != rankings.end() ? &found->second : nullptr;
}

// Rewards.

void InvasionRewardData::Initialize(InvasionPointRankingType type, InvasionRewardType rewardType,
                                    const InvResReward& reward) {
    targetRankingType = type;
    targetRewardType = rewardType;
    myRank = reward.myRank;
    myPoint = reward.myPoint;
    rewardNodeDatas.clear();
    for (const InvResRewardInfo& line : reward.rankingRewardList) {
        InvasionRewardNodeData& node = rewardNodeDatas.emplace_back();
        // Lines by place are marked Ranking here, whatever rewardType was passed in for the whole
        // set.
        node.targetRewardType = InvasionRewardType::Ranking;
        node.minValue = line.minPlace;
        node.maxValue = line.maxPlace;
        node.rewards = line.rewards;
    }
}

// Builds a line without touching any object, which lets the claim dialog use it as well.
// isReceivable comes from the node alone, while targetRewardState depends on myPoint and means
// something only when the real points are passed.
InvasionRewardNodeData InvasionRewardData::SetReachedRewardData(const InvResReachedRewardNode& node, uint64_t myPoint) {
    InvasionRewardNodeData line;
    line.targetRewardType = InvasionRewardType::Point;
    line.arrivalValue = node.invasionPoint;
    line.rewards = node.rewards;
    line.isReceivable = node.IsReceivable();
    line.rewardId = node.rewardId;
    line.targetRewardState = node.IsReached(myPoint) ? InvasionRewardState::Completed : InvasionRewardState::Default;
    return line;
}

void InvasionRewardData::Initialize(int rank, uint64_t point, InvasionPointRankingType type,
                                    InvasionRewardType rewardType, const std::vector<InvResReachedRewardNode>& nodes) {
    myRank = rank;
    myPoint = point;
    targetRankingType = type;
    targetRewardType = rewardType;
    rewardNodeDatas.clear();
    for (const InvResReachedRewardNode& node : nodes) {
        rewardNodeDatas.push_back(SetReachedRewardData(node, point));
    }
}

void InvasionRewardInfo::InitializeRewardData(const Response_invasion_reward& res) {
    invasionRewardDataDic.clear();
    for (const InvResReward& reward : res.rankingList) {
        // Skips a kind that is already stored. A kind is stored only if it has lines, so an empty
        // first entry does not block a later one of the same kind that has some.
        if (invasionRewardDataDic.contains(reward.rankingType)) {
            continue;
        }
        InvasionRewardData data;
        data.Initialize(reward.rankingType, InvasionRewardType::Ranking, reward);
        if (!data.rewardNodeDatas.empty()) {
            invasionRewardDataDic.emplace(reward.rankingType, std::move(data));
        }
    }
}

const InvasionRewardData* InvasionRewardInfo::GetInvasionRewardData(InvasionPointRankingType type) const {
    const auto found = invasionRewardDataDic.find(type);
    return found != invasionRewardDataDic.end() ? &found->second : nullptr;
}

void InvasionReachedRewardInfo::InitializeReachedRewardData(const Response_invasion_reward& res) {
    // Reset first, because an answer without a list skips the fill below and would otherwise leave
    // the previous invasion's lines in place.
    reachedRewardData = {};
    if (res.reachedRewardList) {
        // Rewards for points belong to no place or single ranking, so the rank goes in as 0 and
        // the kind as AllRanking.
        reachedRewardData.Initialize(0, res.reachedRewardList->myPoint, InvasionPointRankingType::AllRanking,
                                     InvasionRewardType::Point, res.reachedRewardList->reachReward);
    }
}

void InvasionForceRewardInfo::InitializeForceRewardInfo(const InvResForceRewardInfo& res,
                                                        const std::vector<InvResForceSetting>& forcesetting) {
    myAffiliation = res.myForceType;
    winAffiliation = res.winForceType;
    forceSetting = forcesetting;
    forceRewardData.clear();
    // Any winner other than the two sides counts as undecided, and then every row below reads
    // Draw.
    const bool decided = winAffiliation == InvasionSide::Drevan || winAffiliation == InvasionSide::Human;
    for (const InvResForceRewardNode& node : res.condition) {
        using WinState = InvasionForceRewardData::WinState;
        // Win and Lose describe the side of the row, not that of the player. If Human won, the
        // Human rows read Win and the Drevan rows Lose, whichever side the player is on.
        forceRewardData.push_back({node.forceType,
                                   !decided                           ? WinState::Draw
                                   : node.forceType == winAffiliation ? WinState::Win
                                                                      : WinState::Lose,
                                   node.invasionPoint, node.invasionAreaNum, node.rewards});
    }
}

bool InvasionForceRewardInfo::IsWin() const {
    return (winAffiliation == InvasionSide::Drevan || winAffiliation == InvasionSide::Human) &&
           winAffiliation == myAffiliation;
}

bool InvasionForceRewardInfo::IsLose() const {
    return (winAffiliation == InvasionSide::Drevan || winAffiliation == InvasionSide::Human) &&
           winAffiliation != myAffiliation;
}

// Exactly one of the three tests holds at any time. An undecided result fails both of the others
// and so reads as a draw.
bool InvasionForceRewardInfo::IsDraw() const {
    return !IsWin() && !IsLose();
}

// The manager.

void InvasionRankingManager::SetData(int targetInvasionId, const Response_invasion_ranking& rankingRes,
                                     const Response_invasion_reward& rewardRes) {
    // Only converts the answer and passes it on, so a ranking prepared elsewhere can go straight
    // to the other overload.
    InvasionRankingInfo ranking;
    ranking.InitializeRankingData(rankingRes);
    SetData(targetInvasionId, std::move(ranking), rewardRes);
}

void InvasionRankingManager::SetData(int targetInvasionId, InvasionRankingInfo ranking,
                                     const Response_invasion_reward& rewardRes) {
    // Has to be cleared before the tests below, since they only add bits and never take one away.
    rankingStatus = int(RankingStatus::None);
    _invasionId = targetInvasionId;
    rankingInfo = std::move(ranking);
    SetRewardInfo(rewardRes);
    // The two ranking tabs are offered or withheld together. The reward bits are tested
    // separately, so rewards can be shown while the rankings are held back.
    if (!rankingInfo.IsAggregate()) {
        rankingStatus |= int(RankingStatus::TopRanking) | int(RankingStatus::AroundRanking);
    }
    if (rewardInfo.IsEnable()) {
        rankingStatus |= int(RankingStatus::RankingReward);
    }
    if (reachedRewardInfo.IsEnable()) {
        rankingStatus |= int(RankingStatus::ReachedReward);
    }
    if (forceRewardInfo.IsEnable()) {
        rankingStatus |= int(RankingStatus::ForceReward);
    }
}

void InvasionRankingManager::SetRewardInfo(const Response_invasion_reward& res) {
    // Emptied by hand, because the fill below is skipped when the answer has no entry for the
    // sides, and the old result would remain.
    forceRewardInfo = {};
    if (!res.forcereward.empty()) {
        // Only the first entry is used. The emptiness test must stay, as front() on an empty
        // vector is undefined.
        forceRewardInfo.InitializeForceRewardInfo(res.forcereward.front(), res.forceSetting);
    }
    reachedRewardInfo.InitializeReachedRewardData(res);
    rewardInfo.InitializeRewardData(res);
}

// A value outside the listed kinds yields an empty key. A new kind needs a case here and in
// RewardTitleKey, and must also pass the range test in InitializeRankingData.
std::string InvasionRankingManager::RankingTitleKey(InvasionPointRankingType type) {
    switch (type) {
    case InvasionPointRankingType::AllRanking: return "HO_RNK_14";
    case InvasionPointRankingType::DispatchRanking: return "HO_RNK_15";
    case InvasionPointRankingType::EventRanking: return "HO_RNK_16";
    case InvasionPointRankingType::RaidRanking: return "HO_RNK_18";
    }
    return {};
}

std::string InvasionRankingManager::RewardTitleKey(InvasionPointRankingType type) {
    switch (type) {
    case InvasionPointRankingType::AllRanking: return "HO_RNK_25";
    case InvasionPointRankingType::DispatchRanking: return "HO_RNK_26";
    case InvasionPointRankingType::EventRanking: return "HO_RNK_27";
    case InvasionPointRankingType::RaidRanking: return "HO_RNK_28";
    }
    return {};
}

} // namespace drevan
