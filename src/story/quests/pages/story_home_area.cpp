#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/page_navigator.h"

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

const FooterEntry::Maker storyEntry({
    .slot = TopSceneMode::StoryTop,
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

} // namespace
} // namespace drevan
