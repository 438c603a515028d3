#include "results/achievements/home_achievement_top.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

// The goals, a mode of the quest hub whose back leads where the goals were opened from: the hub's top when the home's
// own area is open, else the invasion's top.
const QuestModeEntry::Maker achievementMode(PanelMode<HomeAchievementManager>(
    {
        .mode = QuestMode::Achievement,
        .back =
            [] {
                if (!PageNavigator::IsExist()) {
                    return;
                }
                const bool fromHome = PageFooter::IsExist() && PageFooter::Instance().IsOpenHome();
                PageNavigator::Instance().ChangeQuestMode(fromHome ? QuestMode::Top : QuestMode::InvasionTop, true);
            },
    },
    [](HomeAchievementManager& goals, PageNavigator& host) {
        if (host.TransitTo(transit::Home_AchievementTop)) {
            goals.SetData(QuestHub::Action(&QuestHub::OnClickBackButton));
        }
    }));

const PageEntry::Maker achievementPage({.page = transit::Home_AchievementTop, .checksDateOnEntering = true});

} // namespace
} // namespace drevan
