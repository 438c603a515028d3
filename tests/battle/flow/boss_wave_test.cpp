#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "engine/effects/lumo_instance.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using State = BattleManager::State;

/// The last wave of the boss episode (its part-made boss), reached by letting the waves before it fall.
class BossWave : public StoryBattleFixture {
protected:
    Ref<BattleActor> OpenBossWave(bool isRaid) {
        LogIn("ranked");
        server.Command("cleared 1052");
        Refresh();
        const auto quest = Hub().homeData->questData->storyQuest.at(4)->normal.at(2);
        BattleInfo& info = *Hub().battleInfo;
        info.questId = quest->id;
        info.questGroupId = quest->questGroupId;
        info.questData = quest;
        info.ToStoryBattle();
        const auto answer =
            Await(QvApi::Call_quest_sneak, Request_quest_Sneak(Await(QvApi::Call_quest_tokenCreate)->questToken));
        QvApi::AuthInfo().questHash = answer->hash;
        Hub().SetNormalQuestRes(*answer);
        Hub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
        StepUntil([] { return BattleManager::IsExist() && battle().IsOnStagePlayerUI(); });

        GameStatus& status = *battle().BattleGameStatus();
        while (status.sessionIndex < status.maxSessionIndex) {
            const int wave = status.sessionIndex;
            if (wave + 1 == status.maxSessionIndex && isRaid) {
                info.questCategory = QuestType::Raid;
            }
            for (const Ref<BattleActor>& enemy : battle().charaManager()->GetActors(PlayerSide::Second)) {
                enemy->charaStatus()->hpNode.SetHp(0);
                battle().UpdateDeadActor(enemy, -1, false, false);
            }
            StepUntil(
                [&] { return status.sessionIndex == wave + 1 && battle().CurrentState() == State::SessionStart; });
        }
        for (const Ref<BattleActor>& enemy : battle().charaManager()->GetActors(PlayerSide::Second)) {
            if (enemy->charaParam->isBoss()) {
                return enemy;
            }
        }
        return nullptr;
    }
};

TEST_F(BossWave, ARaidBossWearsItsAuraAtItsWaistAndLosesItWhenItFalls) {
    const Ref<BattleActor> boss = OpenBossWave(true);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->bossAuraEffect);
    // It comes on after the tuning's delay.
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl && boss->isIdleStat(); });
    ASSERT_TRUE(boss->bossAuraEffect);
    EXPECT_TRUE(NearlyEqual(boss->bossAuraEffect->lumo()->object().position(), boss->transformWaist()->position()));

    boss->charaStatus()->hpNode.SetHp(0);
    battle().UpdateDeadActor(boss, -1, false, false);
    StepUntil([&] { return !boss->bossAuraEffect; });
}

TEST_F(BossWave, AStoryBossHasNoAura) {
    const Ref<BattleActor> boss = OpenBossWave(false);
    ASSERT_TRUE(boss);
    StepUntil([&] { return battle().CurrentState() == State::PlayerControl; });
    EXPECT_FALSE(boss->bossAuraEffect);
}

} // namespace
} // namespace drevan
