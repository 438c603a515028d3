/*
 * Gives the shared hub parts their quest work: making and loading the master tables, and passing
 * on the answer that starts a normal quest.
 */
#include "battle/flow/battle_info.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_master_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_calls.h"
#include "units/player/player_data.h"

namespace drevan {

void MasterDataHubPart::MakeQuestTables() {
    questMasterHolder = std::make_shared<QuestMasterHolder>();
}

// `MakeQuestTables` must have run, since the holder is used here without a test.
Routine MasterDataHubPart::LoadQuestTables() {
    return questMasterHolder->LoadMasterTables();
}

// Replaces the previous battle's lists; `battleInfo` must already exist.
void BattleStartHubPart::SetNormalQuestRes(const QuestSneakResponse& res) {
    Player().userData.friendPoint = res.friendPoint;
    BattleHub().battleInfo->sessionSettingList = res.sessionSettingList;
    BattleHub().battleInfo->targetAchieveList = res.targetAchieveIdList;
    BattleHub().battleInfo->questKind = QuestKind::Normal;
}

} // namespace drevan
