#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/quest_data.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

// The story's chapters, a mode of the quest hub; entering them keeps the way back to the quest just fought.
const HomeArea::Maker storyArea({
    .mode = TopSceneMode::StoryTop,
    .enter =
        [] {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().ResetHubUnitList();
                PageNavigator::Instance().ChangeQuestMode(QuestMode::Story, true);
            }
        },
    .keepsReturnPoint = true,
});

// The chapters, shown with the footer's story button lit, behind the hub top's story door; their back leads to the
// hub's top, and a link may jump here.
const QuestModeEntry::Maker
    storyMode(PanelMode<QuestStoryManager>({.mode = QuestMode::Story,
                                            .back = PanelBack(&QuestStoryManager::OnClickBack),
                                            .jumpable = true,
                                            .door = HubDoor::Story},
                                           [](QuestStoryManager& story, PageNavigator& host) {
                                               if (PageFooter::IsExist()) {
                                                   PageFooter::Instance().SetScrollPos(TopSceneMode::StoryTop);
                                               }
                                               host.TransitTo(transit::Home_QuestStory);
                                               const auto& quests = HomeHub().questData;
                                               story.SetData(quests ? quests->storyQuest : QuestGroupDataList(),
                                                             QuestHub::Action(&QuestHub::OnClickChangeButton),
                                                             QuestHub::Action(&QuestHub::OnSelectStoryQuest));
                                           }));

const FooterEntry::Maker storyEntry({
    .slot = 1,
    .mode = TopSceneMode::StoryTop,
    .icon = "auto_stories",
    .key = "HO_FOOTER_STORY",
    .campaign =
        [] {
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->story : std::vector<FooterCampaignData>{};
        },
    .available = [] { return PageNavigator::IsExist() && PageNavigator::Instance().HasQuestMode(QuestMode::Story); },
    .swipe = true,
});

// A link to the story opens its chapters through the quest hub; a new day on the way into a chapter sends the
// player back to the title.
const PageEntry::Maker storyPage({
    .page = transit::Home_QuestStory,
    .jump =
        [](std::optional<int>) {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().TransitToStory();
            }
        },
});
const PageEntry::Maker storyChapterPage({.page = transit::Home_QuestStoryChapter, .checksDateOnEntering = true});

} // namespace
} // namespace drevan
