#include "invasion/events/quest_event_manager.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

// The events of the quest hub; the event hub leaves by itself, and the hub only takes note.
const QuestModeEntry::Maker
    eventMode(PanelMode<QuestEventManager>(QuestMode::Event, [](QuestEventManager& events, PageNavigator& host) {
        host.TransitTo(transit::Home_QuestEvent);
        events.SetData(QuestHub::Action(&QuestHub::ResetMode), QuestHub::Action(&QuestHub::OnSelectEventQuest),
                       QuestHub::Action(&QuestHub::OnBannerError));
    }));

} // namespace
} // namespace drevan
