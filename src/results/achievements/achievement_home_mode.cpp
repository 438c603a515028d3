#include "results/achievements/home_achievement_top.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

// The goals, a mode of the quest hub whose back the hub leads where the goals were opened from.
const QuestModeEntry::Maker achievementMode(
    PanelMode<HomeAchievementManager>(QuestMode::Achievement, [](HomeAchievementManager& goals, PageNavigator& host) {
        if (host.TransitTo(transit::Home_AchievementTop)) {
            goals.SetData(QuestHub::Action(&QuestHub::OnClickBackButton));
        }
    }));

} // namespace
} // namespace drevan
