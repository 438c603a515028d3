#include "battle/flow/battle_info.h"
#include "invasion/events/quest_event_manager.h"
#include "invasion/scene/invasion_navigator.h"
#include "story/quests/home_info.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/quest_modes.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

// The events of the quest hub; the event hub leaves by itself, and the hub only takes note. A return to the home
// scene into the events goes through the invasion's state, to the quest just fought; a link may jump here.
const QuestModeEntry::Maker eventMode(PanelMode<QuestEventManager>(
    {
        .mode = QuestMode::Event,
        .back = PanelBack(&QuestEventManager::OnClickBack),
        .eventHub = EventCategory::QuestEvent,
        .returnTo =
            [] {
                if (InvasionNavigator::IsExist()) {
                    InvasionNavigator::Instance().TransitToInvasion(
                        EventCategory::QuestEvent, CurrentBattle().questGroupId, NextHome().battleQuestID);
                }
            },
        .jumpable = true,
    },
    [](QuestEventManager& events, PageNavigator& host) {
        host.TransitTo(transit::Home_QuestEvent);
        events.SetData(QuestHub::Action(&QuestHub::ResetMode), QuestHub::Action(&QuestHub::OnSelectEventQuest),
                       QuestHub::Action(&QuestHub::OnBannerError));
    }));

} // namespace
} // namespace drevan
