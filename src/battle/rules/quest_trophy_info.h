#pragma once

#include "battle/drops/drop_item_info.h"

namespace drevan {

/// A row of "QuestTrophyTable": something to achieve in a quest besides winning it.
struct QuestTrophyInfo : BaseInfo {
    NESTED_ENUM(Condition, None, FirstCleared, SkillCount, BreakCount, ShiftCount, HPRatio, OverKillCount, SkillFinish,
                OverKillFinish, RushFinish, MaxChain, ClearTurn, LimitedParty, ActorCount, LimitedRarityParty,
                BreakedCount, ShiftMemory, Count);

    void LoadRecord(const TableRow& row) override;

    int id = 0;
    std::string nameTag;
    Condition condition = Condition::None;
    /// For a count: how to compare (above 0 at least, below 0 at most, 0 exactly) and with what. For `LimitedParty`
    /// the second is the property and the third its value.
    std::vector<int> parameters;
    std::vector<DropItemInfo> itemInfos;
    RECORD(QuestTrophyInfo, BaseInfo);
};

} // namespace drevan
