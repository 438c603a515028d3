#include "raid/raid_boss_top_manager.h"
#include "ui/pages/quest_modes.h"

namespace drevan {
namespace {

// The raid boss's top, a mode of the quest hub: its party and its battle start go through the hub.
const QuestModeEntry::Maker raidMode(PanelMode<RaidBossTopManager>(QuestMode::RaidBoss, [](RaidBossTopManager& raid,
                                                                                           PageNavigator& host) {
    host.DispHeaderFooter(true);
    raid.SetData(QuestHub::Action(&QuestHub::OnClickBackButton),
                 QuestHub::Action(&QuestHub::OnClickRaidPartyEditButton), QuestHub::Action(&QuestHub::RaidPartySelect));
}));

} // namespace
} // namespace drevan
