#include "raid/raid_home_mode.h"

#include "battle/flow/achievement_info.h"
#include "battle/flow/battle_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "raid/raid_boss_top_manager.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/quest_modes.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

void TransitToRaid(int raidId, int questId) {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(EventCategory::RaidEvent, raidId, questId);
    }
}

// The raid boss's top, a mode of the quest hub: its party and its battle start go through the hub. Its back leads
// where the top says, or without the top to the invasion; a return to the home scene into the raid goes through the
// invasion's state, to the boss just fought.
const QuestModeEntry::Maker raidMode(PanelMode<RaidBossTopManager>(
    {
        .mode = QuestMode::RaidBoss,
        .back =
            [] {
                if (const Ref<RaidBossTopManager> raid = AreaPanel<RaidBossTopManager>()) {
                    raid->OnClickBack();
                } else if (InvasionNavigator::IsExist()) {
                    InvasionNavigator::Instance().TransitToInvasion(false);
                }
            },
        .eventHub = EventCategory::RaidEvent,
        .returnTo = [] { TransitToRaid(CurrentBattle().questGroupId, CurrentBattle().questId); },
    },
    [](RaidBossTopManager& raid, PageNavigator& host) {
        host.DispHeaderFooter(true);
        raid.SetData(QuestHub::Action(&QuestHub::OnClickBackButton),
                     QuestHub::Action(&QuestHub::OnClickRaidPartyEditButton),
                     QuestHub::Action(&QuestHub::RaidPartySelect));
    }));

// A link opens the raid that is on; a goal, its own raid.
const PageEntry::Maker raidPage({
    .page = transit::RaidBoss_Top,
    .jump = [](std::optional<int>) { TransitToRaid(-1, 0); },
    .reach = [](const AchievementInfo& goal) { TransitToRaid(goal.GetRaidId(), 0); },
});

} // namespace

bool RaidHomeMode::IsRadeScene() {
    if (!QuestHub::IsExist()) {
        return false;
    }
    const QuestHub& hub = QuestHub::Instance();
    const QuestMode mode = hub.questMode();
    return mode == QuestMode::RaidBoss || ((mode == QuestMode::PartySelect || mode == QuestMode::UnitCatalog) &&
                                           hub.beforeMode() == QuestMode::RaidBoss);
}

} // namespace drevan
