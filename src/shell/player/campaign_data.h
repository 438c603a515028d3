#pragma once

#include "api/time/release_time.h"
#include "engine/core/ordered_map.h"

namespace drevan {

/// What a campaign improves.
ENUM(QuestCampaign, None, QuestUserExp = 1000, QuestCredit, QuestCharaExp, QuestInvasionPoint, QuestDrop,
     RaidUserExp = 2000, RaidCredit, RaidCharaExp, RaidInvasionPoint, RaidRaidPoint, RaidDrop, PvpUserExp = 3000,
     PvpCredit, PvpCharaExp, PvpInvasionPoint, PvpMedal, PvpSoulFree, InvasionDispatchCost = 4000, InvasionDispatchTime,
     InvasionDispatchSuccess, InvasionDispatchCharaExp, InvasionDispatchDrop, InvasionDispatchNewInfo,
     InvasionRescueCost = 5000, InvasionRescueSuccess, InvasionRescueCharaExp, InvasionRescueDrop,
     InvasionRescueNewInfo);

/// A bonus on some quest groups, for some periods.
struct QuestCampaignData {
    QuestCampaign campaignId = QuestCampaign::None;
    int value = 0;
    std::vector<int> groupIndexList;
    std::vector<ReleaseTime> releaseTimeList;
    RECORD(QuestCampaignData);
};

/// A bonus on unit growth.
struct MixCampaignData {
    int pvpCampaignId = 0;
    RECORD(MixCampaignData);
};

/// The campaigns that the server has announced.
struct CampaignData {
    /// Those that run now for the group; the first of each kind.
    OrderedMap<QuestCampaign, QuestCampaignData> GetQuestCampaign(int questGroupId) const;
    std::vector<QuestCampaign> GetQuestCampaignKeys(int questGroupId) const;
    std::vector<QuestCampaignData> GetQuestCampaignValues(int questGroupId) const;

    std::vector<QuestCampaignData> quest;
    std::vector<MixCampaignData> mix;
    RECORD(CampaignData);
};

} // namespace drevan
