/*
 * Fills the panel for a friend's raid in one pass: the message and the HP come from the invasion
 * model, the boss's name from the master data. Wards that do not qualify return before anything is
 * touched.
 */
#include "invasion/information/event_info_window.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/raid_data.h"
#include "shell/shared_objects_master_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(EventInfoWindow, FIELDS(bossNameText, messageText, hpText));

void EventInfoWindow::SetData(const InvasionInfo& info, const WardData& ward) {
    if (ward.openEventType != EventCategory::None || !ward.IsFriendRaid()) {
        return;
    }
    object().SetActive(true);
    messageText->SetText(Localize("HO_INV_COM_51"));
    // A ward with no sub-event falls back to raid 0; if the model holds no such raid, the HP reads
    // "-".
    const int raidId = ward.subEventId.empty() ? 0 : ward.subEventId.front();
    // A raid the model does not hold has no HP to tell.
    const auto raid = info.GetRaid(raidId);
    hpText->SetText(raid ? Localize("HO_INV_COM_50", std::to_string(raid->raidStatus.hp)) : std::string("-"));
    // The message and the HP are already set by now, so missing master data or a missing boss
    // costs only the name.
    if (!MasterDataHub().questMasterHolder) {
        return;
    }
    const auto bosses = MasterDataHub().questMasterHolder->GetQuestGroupBossUnits(raidId);
    if (bosses.empty() || !bosses.front()) {
        return;
    }
    const CharaParam boss(0, bosses.front()->unitID);
    if (boss.masterInfo) {
        bossNameText->SetText(Localize(boss.masterInfo->nameTag));
    }
}

} // namespace drevan
