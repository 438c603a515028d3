#include "assets/sound/sound_manager.h"
#include "battle/flow/achievement_info.h"
#include "battle/flow/battle_info.h"
#include "invasion/events/quest_event_manager.h"
#include "invasion/scene/invasion_navigator.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/quest_modes.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

void TransitToEventGroup(int questGroupId) {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(EventCategory::QuestEvent, questGroupId, 0);
    }
}

/// An event quest was chosen: its party next, and after a save that started no battle, the events again.
void SelectEventQuest() {
    Sound().PlaySeOk();
    if (QuestHub::IsExist()) {
        QuestHub::Instance().SelectParty(PartyMode::EventSelect, false, {.saved = [] {
                                             if (PageNavigator::IsExist()) {
                                                 PageNavigator::Instance().ChangeQuestMode(QuestMode::Event, true);
                                             }
                                         }});
    }
}

/// A goal of the story leads to its chapters; one of an event, to the group of its quest. An unknown quest opens the
/// group -1, for which the invasion finds no ward and shows its top.
void ReachGoalsQuest(const AchievementInfo& goal) {
    if (goal.IsCategory(int(AchievementInfo::CategoryType::Story))) {
        if (PageNavigator::IsExist()) {
            PageNavigator::Instance().TransitToStory();
        }
        return;
    }
    const auto quest = QuestMasters().GetQuestInfo(goal.GetQuestId());
    TransitToEventGroup(quest ? quest->questGroup : -1);
}

// The events of the quest hub; the event hub leaves by itself, and the hub only takes note. A return to the home
// scene into the events goes through the invasion's state, to the quest just fought; a link and the hub top's event
// door lead here.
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
        .door = HubDoor::Event,
    },
    [](QuestEventManager& events, PageNavigator& host) {
        host.TransitTo(transit::Home_QuestEvent);
        events.SetData(QuestHub::Action(&QuestHub::ResetMode), &SelectEventQuest,
                       QuestHub::Action(&QuestHub::OnBannerError));
    }));

// A link opens the event group it names, or the invasion's top without; a new day on the way in or out of the
// events, or into an event's chapter, sends the player back to the title.
const PageEntry::Maker eventPage({
    .page = transit::Home_QuestEvent,
    .jump = [](std::optional<int> questGroupId) { TransitToEventGroup(questGroupId.value_or(-1)); },
    .reach = ReachGoalsQuest,
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});
const PageEntry::Maker eventEpisodePage({.page = transit::Home_QuestEventEpisode, .reach = ReachGoalsQuest});
const PageEntry::Maker eventChapterPage({.page = transit::Home_QuestEventChapter, .checksDateOnEntering = true});

} // namespace
} // namespace drevan
