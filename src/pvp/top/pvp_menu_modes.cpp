#include "pvp/pvp_data_info.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

void ChangeQuestMode(QuestMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(mode, true);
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

} // namespace
} // namespace drevan
