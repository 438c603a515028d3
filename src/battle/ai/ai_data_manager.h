#pragma once

#include "engine/scene/component.h"

namespace drevan {

namespace AIPattern {
struct AIPatternList;
}

/// Loads the AI patterns of a battle and hands them out. The hub has one.
class AIDataManager : public Component {
public:
    static constexpr std::string_view ID_LIST_NAME = "AIID_LIST";

    /// Learns which asset holds the pattern of each id. Without the list, what was known stays.
    Routine LoadAIIDList();
    /// An id that is unknown, missing or damaged stays unloaded.
    Routine LoadAIData(int aiid);
    /// Never null: for an id that is not loaded, the pattern 0, else 1, else one that only attacks.
    std::shared_ptr<const AIPattern::AIPatternList> GetAIData(int aiid) const;
    void UnloadAIID() { aiidList.clear(); }
    void UnloadAIDataAll() { aiDataList.clear(); }

private:
    COMPONENT(AIDataManager, Component);
    void ReadIdList(std::string text);

    std::map<int, std::string> aiidList;
    std::map<int, std::shared_ptr<const AIPattern::AIPatternList>> aiDataList;
};

} // namespace drevan
