#include "invasion/scene/invasion_navigator.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_entries.h"

namespace drevan {
namespace {

void TransitToInvasionTop() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(true);
    }
}

// A link or a goal opens the invasion's top afresh; a new day on the way in or out of it sends the player back to
// the title.
const PageEntry::Maker invasionTopPage({
    .page = transit::Home_InvasionTop,
    .jump = [](std::optional<int>) { TransitToInvasionTop(); },
    .reach = [](const AchievementInfo&) { TransitToInvasionTop(); },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
