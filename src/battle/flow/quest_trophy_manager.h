#pragma once

#include "battle/rules/quest_trophy_info.h"

namespace drevan {

/// Judges the open trophies of one battle, from the statistics that it is given at the win.
class QuestTrophyManager {
public:
    /// The first value of a `LimitedParty` set, which says what the others are: one for each unit, or three
    /// affiliations for each.
    enum PartyTag { CharaGroup = 1, Attribute = 4, Kind = 5, Affiliations = 6 };

    /// Opens the trophies of the hub's `battleInfo` that the player does not have yet.
    void Initialize();
    void CreateTrophyContent(int trophyId);
    void AddTrophyContent(std::shared_ptr<const QuestTrophyInfo> info);

    /// True when a trophy is newly met.
    bool OnTrigger(QuestTrophyInfo::Condition kind, const std::vector<int>& values);
    /// In the order met.
    std::vector<int> GetClearIdList() const { return clearIdList; }

private:
    std::vector<std::shared_ptr<const QuestTrophyInfo>> contentList;
    std::vector<int> clearIdList;
};

} // namespace drevan
