#include "battle/flow/achievement_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "pvp/pvp_data_info.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/quest_modes.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

void ChangeQuestMode(QuestMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(mode, true);
    }
}

void TransitToPvP(int pvpId) {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(EventCategory::PvPEvent, pvpId, 0);
    }
}

QuestModeEntry BackToPvPTop(QuestMode mode) {
    return {.mode = mode, .back = [] { ChangeQuestMode(QuestMode::PvP); }};
}

// The PvP top's own pages, which the hub does not open: only their back key is the hub's. The menus lead back to the
// top; the area selection too for a player who has joined, else to the hub's top.
const QuestModeEntry::Maker areaSelectMode({
    .mode = QuestMode::PvPAreaSelect,
    .back = [] { ChangeQuestMode(PvP().status != PvPStatus::NonJoin ? QuestMode::PvP : QuestMode::Top); },
});
const QuestModeEntry::Maker restraintMenuMode(BackToPvPTop(QuestMode::PvPRestraintMenu));
const QuestModeEntry::Maker rescueMenuMode(BackToPvPTop(QuestMode::PvPRescueMenu));
const QuestModeEntry::Maker rescueListMode(BackToPvPTop(QuestMode::PvPRescueList));

// A link opens the season that is on; a goal, its own season. A new day on the way in or out of the PvP top sends
// the player back to the title.
const PageEntry::Maker pvpTopPage({
    .page = transit::PvP_PvPTop,
    .jump = [](std::optional<int>) { TransitToPvP(-1); },
    .reach = [](const AchievementInfo& goal) { TransitToPvP(goal.GetPvPId()); },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
