#include "battle/flow/battle_standby.h"

#include "api/errors/error_dialogs.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "battle/flow/quest_battle_link.h"
#include "data/save/slot_data.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(BattleStandby);

void BattleStandby::OnBegin() {
    const BattleInfo& battle = CurrentBattle();
    const QuestBattleLink* quests = QuestBattleLink::Get();
    if (!battle.IsPvP() && !(quests && quests->CanLoadQuestParam(battle.questId, battle.sessionSettingList))) {
        // The server named waves or enemies that the game data lacks, or none at all: there is no battle to build,
        // and its snapshot could never be resumed. The title checks the data again.
        BattleMilestone::Delete(SlotData::LoadSlotInfo());
        TransitionManager::Instance().FadeIn(0);
        QvApi::DisplayErrorResultDialog(ResponseCode::DATA_ERROR, SceneNames::GetActiveScene());
        return;
    }
    SceneHub().OnChangeScene(SceneNames::BattleStandby, SceneNames::BattleMain);
}

} // namespace drevan
