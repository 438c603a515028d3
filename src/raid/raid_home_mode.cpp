#include "raid/raid_home_mode.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/achievement_info.h"
#include "battle/flow/battle_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "raid/raid_boss_top_manager.h"
#include "raid/raid_data_info.h"
#include "shell/shared_objects_raid.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/quest_modes.h"
#include "units/enums/unit_invasion.h"

namespace drevan {
namespace {

void ChangeQuestMode(QuestMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(mode, true);
    }
}

void TransitToRaid(int raidId, int questId) {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasion(EventCategory::RaidEvent, raidId, questId);
    }
}

// The raid boss's top, a mode of the quest hub: its party and its battle start go through the hub. Its back leads
// where the top says, or without the top to the invasion; a return to the home scene into the raid goes through the
// invasion's state, to the boss just fought. The hub top's door asks for the top's data again.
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
        .door = HubDoor::RaidBoss,
        .enter = &RaidHomeMode::OnClickOpenRaidBoss,
    },
    [](RaidBossTopManager& raid, PageNavigator& host) {
        host.DispHeaderFooter(true);
        raid.SetData(QuestHub::Action(&QuestHub::OnClickBackButton), &RaidHomeMode::OnClickRaidPartyEditButton,
                     &RaidHomeMode::RaidPartySelect);
    }));

// A link opens the raid that is on; a goal, its own raid.
const PageEntry::Maker raidPage({
    .page = transit::RaidBoss_Top,
    .jump = [](std::optional<int>) { TransitToRaid(-1, 0); },
    .reach = [](const AchievementInfo& goal) { TransitToRaid(goal.GetRaidId(), 0); },
});

} // namespace

void RaidHomeMode::OnClickOpenRaidBoss() {
    Sound().PlaySeOk();
    RaidHub().raidInfo->isRequestRaidTop = true;
    ChangeQuestMode(QuestMode::RaidBoss);
}

void RaidHomeMode::OnClickRaidPartyEditButton() {
    Sound().PlaySeOk();
    if (QuestHub::IsExist()) {
        QuestHub::Instance().SelectParty(PartyMode::RaidSceneEdit, false,
                                         {.back = [] { ChangeQuestMode(QuestMode::RaidBoss); },
                                          .saved = [] { ChangeQuestMode(QuestMode::PartySelect); }});
    }
}

void RaidHomeMode::RaidPartySelect() {
    if (!QuestHub::IsExist()) {
        return;
    }
    // The top starts the battle; a scene without it starts none, and a save leads back as one that started nothing.
    const Ref<RaidBossTopManager> raid = AreaPanel<RaidBossTopManager>();
    QuestHub::Instance().SelectParty(
        PartyMode::RaidSelect, false,
        {.launch = raid ? raid->Bind(&RaidBossTopManager::OnSelectRaid) : Callback<void()>(),
         .back = [] { ChangeQuestMode(QuestMode::RaidBoss); },
         .saved = [] { ChangeQuestMode(QuestMode::RaidBoss); }});
}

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
