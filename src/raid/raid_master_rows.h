#pragma once

#include "data/master/master_table.h"
#include "story/quests/master/quest_info.h"
#include "units/items/reward_info.h"
#include "units/master/master_tables_part.h"

namespace drevan {

/// A row of "RaidQuestGroupTable".
struct RaidQuestGroupInfo : BaseQuestGroupInfo {
    void LoadRecord(const TableRow& row) override;

    int strongBossQuestGroupId = 0;
    RECORD(RaidQuestGroupInfo, BaseQuestGroupInfo);
};

/// The raid's share of the general master tables: `MasterData().Part<RaidQuestGroupTables>()`.
class RaidQuestGroupTables : public MasterTablesPart {
public:
    void DecodeTables(MasterDataHolderBase& cache) override;

    /// Null for an unknown group.
    std::shared_ptr<const RaidQuestGroupInfo> GetRaidQuestGroupInfo(int questID) const {
        return raidQuestGroupInfo.Find(questID);
    }

    MasterTable<RaidQuestGroupInfo> raidQuestGroupInfo;
};

/// One reward of a raid. Only the server reads their table.
using RaidRewardInfo = CounterRewardInfo;

} // namespace drevan
