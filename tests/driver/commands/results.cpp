#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/chara_status.h"
#include "driver/client.h"
#include "driver/command.h"
#include "shell/scene_names.h"
#include "shell/shared_objects.h"
#include "story/quests/quest_data.h"

namespace drevan::drive {
namespace {

// Hands the running quest battle over to the result scene as a win in which every enemy fell with its drops and
// the quest's first trophy was earned.
// TODO(battle-end): the battle makes this hand-over itself at its win, with what was really dropped and earned.
void WinBattle(Client& client, const Line& line) {
    if (!client.WaitUntil(Client::Patience(line), [] { return BattleManager::IsExist(); })) {
        throw Failure("no battle is running");
    }
    BattleInfo& battle = *Hub().battleInfo;
    battle.dropResult.clear();
    for (const SessionSetting& session : battle.sessionSettingList) {
        for (const DropData& drop : session.dropList) {
            battle.dropResult.push_back(DropResultData::From(session, drop));
        }
    }
    battle.trophyResult.clear();
    if (battle.questData && !battle.questData->trophyDatas.empty()) {
        battle.trophyResult.push_back({battle.questData->trophyDatas.front().id});
    }
    std::vector<CharaBattleRecord> sides[2];
    for (const PlayerSide side : {PlayerSide::First, PlayerSide::Second}) {
        for (const Ref<BattleActor>& actor : BattleManager::Instance().charaManager()->GetActors(side)) {
            sides[int(side)].push_back(*actor->charaStatus()->GetCharaBattleRecord());
        }
    }
    Hub().battleClearData = BattleClearData::Create(sides[0], sides[1]);
    Hub().OnChangeScene(SceneNames::BattleMain, SceneNames::Result);
}

const Command battleWon("battle-won [within=TIME]", "ends the running quest battle as a win, with all its drops",
                        WinBattle);

} // namespace
} // namespace drevan::drive
