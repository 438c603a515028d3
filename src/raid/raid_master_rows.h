#pragma once

#include "data/master/reward_info.h"
#include "story/quests/master/quest_info.h"

namespace drevan {

/// A row of "RaidQuestGroupTable".
struct RaidQuestGroupInfo : BaseQuestGroupInfo {
    void LoadRecord(const TableRow& row) override;

    int strongBossQuestGroupId = 0;
    RECORD(RaidQuestGroupInfo, BaseQuestGroupInfo);
};

/// One reward of a raid. Only the server reads their table.
using RaidRewardInfo = CounterRewardInfo;

} // namespace drevan
