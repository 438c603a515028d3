#include "invasion/scene/invasion_navigator.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/page_entries.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

void TransitToAreaFight() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(EventCategory::AreaFight, -1, 0);
    }
}

// A link or a goal opens the legion battle that is on.
const PageEntry::Maker areaFightTopPage({
    .page = transit::Home_AreaFightTop,
    .jump = [](std::optional<int>) { TransitToAreaFight(); },
    .reach = [](const AchievementInfo&) { TransitToAreaFight(); },
});

} // namespace
} // namespace drevan
