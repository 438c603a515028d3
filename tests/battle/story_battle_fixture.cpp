/*
 * Puts a test into a story battle: it fills the current battle's info from the chosen quest,
 * obtains the quest's answer through the API and switches from the home scene to battle standby.
 * OpenStoryBattle runs StartStoryBattle first and then only waits longer.
 */
#include "battle/story_battle_fixture.h"

#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_data.h"

namespace drevan {

void StoryBattleFixture::OpenStoryBattle(size_t episode, size_t chapter) {
    StartStoryBattle(episode, chapter);
    StepUntil([] { return battle().IsOnStagePlayerUI(); });
}

void StoryBattleFixture::StartStoryBattle(size_t episode, size_t chapter) {
    const auto quest = HomeHub().questData->storyQuest.at(chapter)->normal.at(episode);
    BattleInfo& info = CurrentBattle();
    info.questId = quest->id;
    info.questGroupId = quest->questGroupId;
    info.questData = quest;
    info.ToStoryBattle();
    // The inner call is awaited first, because the sneak request carries the token it returns.
    const auto answer =
        Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
    QvApi::AuthInfo().questHash = answer->hash;
    BattleStartHub().SetNormalQuestRes(*answer);
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
    // The existence check comes first so that battle() is not called before there is a manager.
    StepUntil([] { return BattleManager::IsExist() && battle().battleUI(); });
}

} // namespace drevan
