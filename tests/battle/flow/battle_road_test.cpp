#include "api/user_auth_info.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/game_status.h"
#include "home/home_data.h"
#include "shell/logged_in_fixture.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_data.h"

namespace drevan {
namespace {

using enum PartyPosType;
using State = BattleManager::State;

/// A story battle started with the sandbox, from the hand-over record to the player's first command.
class BattleRoad : public LoggedInFixture {
protected:
    void Open(size_t episode) {
        const auto quest = Hub().homeData->questData->storyQuest.at(0)->normal.at(episode);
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
    }

    static BattleManager& battle() { return BattleManager::Instance(); }
    static GameStatus& status() { return *battle().BattleGameStatus(); }
    static Ref<BattleActor> At(PlayerSide side, PartyPosType pos) {
        return battle().charaManager()->GetCharaByPosType(pos, side);
    }
};

TEST_F(BattleRoad, AStoryBattleLoadsRefusesWhatIsNotAllowedAndHandsTheTurnOver) {
    LogIn("ranked");
    Open(0);
    BattleManager& manager = battle();
    ASSERT_EQ(manager.CurrentState(), State::PlayerControl);
    EXPECT_EQ(status().side, PlayerSide::First);
    EXPECT_GT(manager.charaManager()->GetActors(PlayerSide::First).size(), 0u);
    EXPECT_GT(manager.charaManager()->GetActors(PlayerSide::Second).size(), 0u);
    const PartyPosType target = manager.targetEnemyPosType();
    ASSERT_TRUE(At(PlayerSide::Second, target));

    // Back places neither attack nor shift; a place without a unit orders nothing.
    EXPECT_FALSE(manager.OnAttack(SubLeft, target, -1));
    EXPECT_FALSE(manager.OnShift(SubLeader, target, -1));
    EXPECT_FALSE(manager.OnSkill(None, target, -1));
    EXPECT_FALSE(manager.OnSubAction(None, target));

    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    ASSERT_TRUE(leader);
    const int ap = leader->charaStatus()->ap();
    ASSERT_GT(ap, 0);
    EXPECT_TRUE(manager.OnAttack(Leader, target, -1));
    EXPECT_EQ(leader->charaStatus()->ap(), ap - 1);

    // Ending the turn waits for the attack to play out; then the other side acts and gives the turn back.
    StepUntil([&] {
        manager.OnEndTurn();
        return manager.CurrentState() == State::ChangeTurn;
    });
    StepUntil([] { return status().side == PlayerSide::Second && battle().CurrentState() == State::PlayerControl; });
    StepUntil([] { return status().side == PlayerSide::First && battle().IsOnStagePlayerUI(); });
    EXPECT_EQ(status().turn, 1);
    EXPECT_EQ(leader->charaStatus()->ap(), leader->charaStatus()->apMax()) << "a new turn gives the AP back";
}

} // namespace
} // namespace drevan
