#include "ui/pages/quest_modes.h"

#include "ui/pages/registered_entries.h"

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

} // namespace drevan
