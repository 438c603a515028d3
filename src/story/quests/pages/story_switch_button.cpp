/*
 * Decides whether the story switch is offered for a quest and which way it stands. Visibility and
 * status are separate: `IsPlayStory` reads the status alone, so a hidden switch that is On still
 * has the story played.
 */
#include "story/quests/pages/story_switch_button.h"

#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_event_link.h"

namespace drevan {

SCHEMA(StorySwitchButton, FIELDS(m_StatBg, m_StatText), HANDLERS(OnClickStatus));

namespace {

// These three arrays are indexed by `ButtonStat`, 0 for Off and 1 for On, and must keep that
// order.
constexpr std::array TEXT_BUTTON_STAT = {"HO_MNU_CFG_07", "HO_MNU_CFG_08"};
constexpr std::array BG_BUTTON_STAT = {"button_story_off", "button_story_on"};
constexpr std::array COLOR_BUTTON_STAT = {Color{1, 1, 1, 1}, Color{0, 1, 0.65882355f, 1}};

/// False when another cleared quest of the event has told the same story already.
bool IsNeedPlayEventStory(const QuestGroupData* group, const QuestInfo& quest) {
    // With no group to compare against, the story does not count as one that must play, so the
    // switch is shown and Off.
    if (!group || group->questDetails.empty()) {
        return false;
    }
    // If quests 1 and 2 share a story and 1 is cleared, the result for 2 is false. The quest
    // itself is left out of the comparison.
    return std::ranges::none_of(group->questDetails, [&](const auto& other) {
        const auto info = QuestMasters().GetQuestInfo(other->id);
        return other->id != quest.id && other->IsCleared() && info && info->GetAllStory() == quest.GetAllStory();
    });
}

} // namespace

void StorySwitchButton::UpdateButton(const QuestData* quest) {
    // Off is set before the early returns, so a quest without a story or one already cleared ends
    // with it.
    SetButtonStatus(ButtonStat::Off);
    const auto info = quest ? QuestMasters().GetQuestInfo(quest->questId) : nullptr;
    if (!info || !info->IsAnyStory()) {
        SetActive(false);
        return;
    }
    if (quest->IsCleared()) {
        SetActive(true);
        return;
    }
    const auto group = QuestMasters().GetQuestGroupInfo(quest->questGroupId);
    const int category = group ? group->category : 0;
    // First time through a story quest: the player gets no choice, so the switch is hidden and
    // left On.
    if (category == int(QuestType::Story)) {
        SetActive(false);
        SetButtonStatus(ButtonStat::On);
    } else if (category == int(QuestType::Event)) {
        const QuestEventLink* events = QuestEventLink::Get();
        const auto event = events ? events->EventQuest(quest->questGroupId) : nullptr;
        const bool mustPlay = IsNeedPlayEventStory(event.get(), *info);
        SetActive(!mustPlay);
        SetButtonStatus(mustPlay ? ButtonStat::On : ButtonStat::Off);
    }
}

void StorySwitchButton::OnClickStatus() {
    Sound().PlaySeOk();
    SetButtonStatus(IsPlayStory() ? ButtonStat::Off : ButtonStat::On);
}

void StorySwitchButton::SetButtonStatus(ButtonStat status) {
    // Values past On are held to the last entry: `Max`, which is 2, becomes 1.
    const size_t at = std::min<size_t>(size_t(status), 1);
    m_ButtonStatus = int(at);
    m_StatText->SetText(Localize(TEXT_BUTTON_STAT[at]));
    m_StatText->SetColor(COLOR_BUTTON_STAT[at]);
    LoadHomeCommonSprite(BG_BUTTON_STAT[at], m_StatBg);
}

// Sets the switch from a known condition, without looking up a quest.
void StorySwitchButton::SetCondition(Condition condition) {
    const bool cleared = condition == Condition::Cleared;
    SetActive(cleared);
    SetButtonStatus(cleared ? ButtonStat::Off : ButtonStat::On);
}

} // namespace drevan
