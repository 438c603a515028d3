#include "battle/flow/achievement_info.h"
#include "home/home_scene.h"
#include "ui/pages/page_entries.h"

namespace drevan {

void HomeScene::TransitTo(const AchievementInfo& achieve) {
    const TransitMode target = achieve.TransitTo();
    if (target == transit::Transit_None) {
        return;
    }
    // The page says how a goal reaches it; any other is simply shown.
    if (const PageEntry* page = FindPage(target); page && page->reach) {
        const auto reach = page->reach;
        reach(achieve);
        return;
    }
    TransitTo(target);
}

} // namespace drevan
