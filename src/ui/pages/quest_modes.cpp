/*
 * Looks up the quest hub's registered modes by mode, event or door, and enters a mode by its door,
 * preferring the entry's own `enter`.
 */
#include "ui/pages/quest_modes.h"

#include "ui/pages/registered_entries.h"

#include <algorithm>

namespace drevan {
namespace {

using Registered = RegisteredEntries<QuestModeEntry, &QuestModeEntry::mode>;

} // namespace

QuestModeEntry::Maker::Maker(QuestModeEntry entry) {
    Registered::Add(std::move(entry));
}

const QuestModeEntry* FindQuestMode(QuestMode mode) {
    return Registered::Find(mode);
}

const QuestModeEntry* FindEventHub(EventCategory category) {
    // An entry without an event holds an empty optional, which never equals the wrapped category,
    // so it cannot match.
    const auto found = std::ranges::find(Registered::All(), std::optional(category), &QuestModeEntry::eventHub);
    return found == Registered::All().end() ? nullptr : &*found;
}

const QuestModeEntry* FindHubDoor(HubDoor door) {
    const auto found = std::ranges::find(Registered::All(), std::optional(door), &QuestModeEntry::door);
    return found == Registered::All().end() ? nullptr : &*found;
}

void EnterThroughDoor(HubDoor door) {
    const QuestModeEntry* entry = FindHubDoor(door);
    if (!entry) {
        return;
    }
    if (entry->enter) {
        // The callback runs from a copy: `entry` points into the registry's vector, which a later
        // `Add` may move.
        const auto enter = entry->enter;
        enter();
    } else if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(entry->mode, true);
    }
}

} // namespace drevan
