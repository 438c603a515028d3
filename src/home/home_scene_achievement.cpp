#include "battle/flow/achievement_info.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"

namespace drevan {

void HomeScene::TransitTo(const AchievementInfo& achieve) {
    using namespace transit;
    switch (const TransitMode target = achieve.TransitTo()) {
    case Home_QuestEvent:
    case Home_QuestEventEpisode: {
        if (achieve.IsCategory(int(AchievementInfo::CategoryType::Story))) {
            TransitToStory();
            break;
        }
        // An unknown quest opens the group -1, for which the invasion finds no ward and shows its top.
        const auto quest = QuestMasters().GetQuestInfo(achieve.GetQuestId());
        TransitToInvasion(EventCategory::QuestEvent, quest ? quest->questGroup : -1, 0);
        break;
    }
    case Home_InvasionTop: TransitToInvasion(true); break;
    case Home_AreaFightTop: TransitToInvasion(EventCategory::AreaFight, -1, 0); break;
    case Party_PartyEditTop: HomeFooterManager::ButtonCallbackStart(TopSceneMode::PartyEditTop); break;
    case Friend_ListManager: TransitToFriendTop(); break;
    case Gasha_GashaTop: HomeFooterManager::ButtonCallbackStart(TopSceneMode::GashaTop); break;
    case PvP_PvPTop: TransitToInvasion(EventCategory::PvPEvent, achieve.GetPvPId(), 0); break;
    case RaidBoss_Top: TransitToInvasion(EventCategory::RaidEvent, achieve.GetRaidId(), 0); break;
    case Transit_None: break;
    default: TransitTo(target); break;
    }
}

} // namespace drevan
