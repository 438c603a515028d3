#pragma once

#include "invasion/server/event_lists.h"

#include <optional>

namespace drevan {

struct QuestGroupData;

/// All that there is to play in the event.
struct InvasionContentsData {
    /// The groups that are open now.
    std::vector<std::shared_ptr<QuestGroupData>> EventQuestData() const;

    /// None when the server has said nothing about PvP.
    std::optional<PvpList> PvPDataList;
    RaidList RaidDataList;
    AreaFightList AreaFightData;
    std::vector<std::shared_ptr<QuestGroupData>> eventQuestData;
};

} // namespace drevan
