/*
 * Registers the footer's story button when the program starts. Its callbacks look up the shared
 * home data and the navigator each time they run, as either may be absent then.
 */
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

// The story's chapters, in the quest hub.
const FooterEntry::Maker storyEntry({
    .slot = TopSceneMode::StoryTop,
    .icon = "auto_stories",
    .key = "HO_FOOTER_STORY",
    .campaign =
        [] {
            // Without message data the button gets an empty campaign list.
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->story : std::vector<FooterCampaignData>{};
        },
    .available = [] { return PageNavigator::IsExist() && PageNavigator::Instance().HasQuestMode(QuestMode::Story); },
    .open =
        [] {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().ChangeTopMode(TopSceneMode::StoryTop);
            }
        },
    .swipe = true,
});

} // namespace
} // namespace drevan
