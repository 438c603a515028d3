#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/registered_link.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

struct QuestGroupData;

/// An open raid as the quests' pages show it.
struct QuestRaid {
    /// Also the quest group of its fights.
    int raidId = 0;
    int64_t hp = 0;
    /// From 0 to 1.
    float hpPercent = 0;
};

/// What the quests ask of the invasion, in whose wards the event quests and the raids are open: the invasion and ward
/// that a quest is fought in, the events and raids on offer, and the way there. The invasion registers it
/// (`QuestEventLink::Maker`) from its own source file; a run without one offers no events and no raids.
class QuestEventLink {
public:
    using Maker = RegisteredLink<QuestEventLink>::Maker;
    /// Null when none was registered.
    static QuestEventLink* Get() { return RegisteredLink<QuestEventLink>::Get(); }

    virtual ~QuestEventLink() = default;

    /// The running invasion, and the ward chosen in it.
    virtual int InvasionId() const = 0;
    virtual int SelectedWardNumber() const = 0;

    /// The event quest groups that the invasion holds; none when it has not been fetched.
    virtual std::vector<std::shared_ptr<QuestGroupData>> EventQuests() const = 0;
    /// Null when the event is not open or the invasion has not been fetched.
    virtual std::shared_ptr<QuestGroupData> EventQuest(int groupId) const = 0;
    /// The event groups of all the wards that hold a quest event.
    virtual std::vector<std::shared_ptr<QuestGroupData>> WardEventQuests() const = 0;
    /// The open raids, in the invasion's order; none when it has not been fetched.
    virtual std::vector<QuestRaid> Raids() const = 0;

    /// Goes into the invasion at that event quest or raid, when the scene has a way there.
    virtual void TransitToEvent(EventCategory category, int eventGroupId, int eventQuestId) = 0;
};

} // namespace drevan
