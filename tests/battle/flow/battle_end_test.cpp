/*
 * Plays story battles to their end by win, loss or giving up, and checks what each leaves: drops,
 * clear data, camera shots, voices and the stored snapshot. The tests set HP to 0 directly and
 * then step the engine until the battle reaches an expected state, so the order of the waits
 * follows the order of the battle's states. Two tests write snapshots, one to resume from and one
 * to see it deleted. The last one walks the tutorial's queue of steps.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/camera/camera_modes.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_milestone.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "battle/tutorial/tutorial_data.h"
#include "data/run/scene_names.h"
#include "data/save/slot_data.h"
#include "engine/audio/sound_source.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_scenes.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using enum PartyPosType;
using State = BattleManager::State;
using testing::Contains;

/// How a story battle ends, and what it leaves for the result and for a resume.
class BattleEnd : public StoryBattleFixture {
protected:
    static GameStatus& status() { return *battle().BattleGameStatus(); }
    // Sets HP without reporting the deaths through `UpdateDeadActor`; the battle notices the
    // fallen side in its own later steps.
    static void KillSide(PlayerSide side) {
        for (const Ref<BattleActor>& unit : battle().charaManager()->GetActors(side)) {
            unit->charaStatus()->hpNode.SetHp(0);
        }
    }
    // Works on the info of the opened battle and replaces its settings with a single one, so call
    // it after `OpenStoryBattle`.
    static void GiveDrops() {
        BattleInfo& info = *BattleHub().battleInfo;
        info.sessionSettingList.assign(1, {});
        info.sessionSettingList[0].sessionType = 2;
        info.sessionSettingList[0].order = 7;
        // The first whole-unit row of a place is the one earned; a body-part row needs its part.
        info.sessionSettingList[0].dropList = {{int(Leader), 0, 0, 13, 1, 0, 50},
                                               {int(Leader), 0, 0, 2, 5, 0, 1},
                                               {int(Leader), 1, 999, 2, 6, 0, 1},
                                               {int(Left), 0, 0, 2, 7, 0, 1}};
    }
};

TEST_F(BattleEnd, TheLastWaveFallenTheWinListsItsDropsAndHandsOverToTheResult) {
    LogIn("ranked");
    OpenStoryBattle(0);
    GiveDrops();
    BattleManager& manager = battle();
    int index = -1;
    // The first leader row answers with its category 13 and its place 0 in the list. A place
    // without a row gives category 0 and index -1.
    EXPECT_EQ(manager.GetDropItemCategory(Leader, -1, index), 13);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(manager.GetDropItemCategory(Right, -1, index), 0);
    EXPECT_EQ(index, -1);

    for (const Ref<BattleActor>& enemy : manager.charaManager()->GetActors(PlayerSide::Second)) {
        enemy->charaStatus()->hpNode.SetHp(0);
        manager.UpdateDeadActor(enemy, -1, false, false);
    }
    // Only the leader's and the left place have drop rows, so two are recorded, however many
    // enemies fell.
    EXPECT_EQ(manager.DropMilestones().size(), 2u);
    EXPECT_TRUE(manager.IsSessionClear());

    // The later waves come one by one, each with new enemies and the same drops recorded.
    while (status().sessionIndex < status().maxSessionIndex) {
        const int wave = status().sessionIndex;
        // `AreaClear` has to be awaited first: when a later wave is killed the state is still
        // `PlayerControl`, and the second wait would be met at once by the old wave.
        StepUntil([&] { return manager.CurrentState() == State::AreaClear; });
        StepUntil([&] { return manager.CurrentState() == State::PlayerControl; });
        ASSERT_EQ(status().sessionIndex, wave + 1);
        ASSERT_FALSE(manager.IsKillAllEnemy());
        KillSide(PlayerSide::Second);
    }
    EXPECT_TRUE(manager.IsQuestClear());
    StepUntil([&] { return manager.CurrentState() == State::AllClear; });
    StepUntil([&] { return manager.CurrentState() == State::Win; });
    // The win waits on its shot of the last attacker.
    const BattleCameraController& camera = *manager.cameraController();
    EXPECT_EQ(camera.currentResultType(), BattleCameraController::CameraResultType::Win);
    EXPECT_EQ(camera.CurrentState(), BattleCameraController::State::Result);
    EXPECT_TRUE(camera.IsPlayingWinCamera(false));
    StepUntil([&] { return manager.CurrentState() == State::None; });
    EXPECT_FALSE(camera.IsPlayingWinCamera(false));
    const BattleInfo& info = *BattleHub().battleInfo;
    // The drops reach the result as two entries, with the order 7 of their setting, and the
    // running list is emptied.
    ASSERT_EQ(info.dropResult.size(), 2u);
    EXPECT_EQ(info.dropResult[0].order, 7);
    EXPECT_EQ(info.dropResult[1].pos, int(Left));
    EXPECT_TRUE(manager.DropMilestones().empty());
    StepUntil([] { return SceneNames::IsScene(SceneNames::Result); });
    ASSERT_TRUE(BattleHub().battleClearData);
    EXPECT_EQ(BattleHub().battleClearData->GetPlayerRecord().size(), 6u);
}

/// The names of the voices the sound manager has played last, by sheet.
std::vector<std::pair<std::string, std::string>> VoicesPlayed() {
    std::vector<std::pair<std::string, std::string>> played;
    // Inactive sources are searched too, so a voice still counts after its source has been
    // switched off.
    for (const Ref<SoundSource>& source : Sound().object().GetComponentsInTree<SoundSource>(Include::Inactive)) {
        if (!source->cueName().empty()) {
            played.emplace_back(source->sheetName, source->cueName());
        }
    }
    return played;
}

TEST_F(BattleEnd, WithNoBlowStruckTheWinVoiceAndTheResultShotsGoToTheLeader) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> leader = manager.charaManager()->GetCharaByPosType(Leader, PlayerSide::First);
    // The cast gives null when the current camera is of another type, so the comparison then fails
    // in the ordinary way.
    const auto shotOf = [&] {
        const auto* shot = dynamic_cast<const BattleCameraSkill*>(manager.cameraController()->currentCamera());
        return shot ? shot->actorTransform() : nullptr;
    };
    // The leader is the fallback, so the test means something only while no attacker is on record.
    ASSERT_FALSE(manager.attackCommandManager()->lastAttacker());

    // Every wave falls without anyone's blow, as a turn limit would end it.
    while (!manager.IsQuestClear()) {
        // A wave is killed once the player has control of it. The loop then waits for that state
        // to end, so the next round does not meet the same wave again.
        StepUntil([&] { return manager.CurrentState() == State::PlayerControl; });
        KillSide(PlayerSide::Second);
        StepUntil([&] { return manager.CurrentState() != State::PlayerControl; });
    }
    StepUntil([&] { return manager.CurrentState() == State::Win; });
    EXPECT_EQ(shotOf(), Ref<SceneObject>(&leader->object()));
    EXPECT_THAT(VoicesPlayed(), Contains(std::pair(leader->currentCueSheetName(), std::string("win"))));
}

TEST_F(BattleEnd, WithNoBlowStruckTheLoseShotGoesToTheLeader) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> leader = manager.charaManager()->GetCharaByPosType(Leader, PlayerSide::First);
    ASSERT_FALSE(manager.lastAttackActor);
    KillSide(PlayerSide::First);
    // Waits on the camera's result type, because it is the losing shot that gets checked and not
    // the battle's state.
    StepUntil([&] {
        return manager.cameraController()->currentResultType() == BattleCameraController::CameraResultType::Lose;
    });
    const auto* shot = dynamic_cast<const BattleCameraSkill*>(manager.cameraController()->currentCamera());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->actorTransform(), Ref<SceneObject>(&leader->object()));
}

TEST_F(BattleEnd, ASnapshotOfATurnBringsTheBattleBackWhereItWas) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> leader = manager.charaManager()->GetCharaByPosType(Leader, PlayerSide::First);
    // The HP of 123 and the turn 4 are set by hand, so that a battle started afresh would be
    // unlikely to show them.
    leader->charaStatus()->hpNode.SetHp(123);
    status().turn = 4;
    manager.questDropMilestone = {{0, 0}};
    manager.SaveBattleMilestone();

    const auto stored = BattleMilestone::Load(SlotData::LoadSlotInfo());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gameMilestone.turn, 4);
    ASSERT_EQ(stored->players.size(), 6u);

    // A killed client starts the same battle again from it.
    SceneHub().OnChangeScene(SceneNames::BattleMain, SceneNames::BattleStandby);
    // `IsExist` is asked first, since `battle()` needs a running battle. The battle is then
    // fetched anew, as `manager` refers to the one that was left.
    StepUntil([] { return BattleManager::IsExist() && battle().IsOnStagePlayerUI(); });
    BattleManager& resumed = battle();
    EXPECT_EQ(resumed.BattleGameStatus()->turn, 4);
    EXPECT_EQ(resumed.charaManager()->GetCharaByPosType(Leader, PlayerSide::First)->charaStatus()->GetHp(), 123);
}

TEST_F(BattleEnd, AGiveUpClosesTheBattleWithTheServerAndForgetsItsSnapshot) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleMilestone first;
    first.SetQuestData(BattleHub().battleInfo, "token", QvApi::AuthInfo().questHash);
    first.SaveNow();
    // Makes sure that there is a snapshot to forget; otherwise the last check would pass without
    // proving anything.
    ASSERT_TRUE(BattleMilestone::IsExist(SlotData::LoadSlotInfo()));

    battle().GiveUp();
    // The party counts as fallen as soon as the call returns, before any step is run. The battle
    // then leads home and not to the result.
    EXPECT_TRUE(status().GetPlayerStatus(PlayerSide::First)->IsDispDeadAll());
    StepUntil([] { return SceneNames::IsScene(SceneNames::Home); });
    EXPECT_FALSE(BattleMilestone::IsExist(SlotData::LoadSlotInfo()));
}

TEST_F(BattleEnd, TheTutorialScriptsQueueTheirStepsAndLinkTheNavigatorsTalks) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    manager.InitializeTutorial1();
    ASSERT_EQ(manager.tutorialContents.size(), 51u);
    EXPECT_TRUE(manager.IsAttackHitOnly);
    EXPECT_EQ(manager.tutorialContents[0].paramData->navigateMemo, "Easy now. They have followed us off the quay.");
    const auto& first = *manager.tutorialContents[0].paramData;
    const auto& second = *manager.tutorialContents[1].paramData;
    // Neighbouring talks point at each other: the first names its follower and the second its
    // forerunner.
    EXPECT_EQ(first.neighborNaviId[TutorialParamData::AfterLeft], 1);
    EXPECT_EQ(second.neighborNaviId[TutorialParamData::BeforeLeft], 1);
    // A talk after a slot's pointer has no neighbour.
    EXPECT_EQ(manager.tutorialContents[6].paramData->neighborNaviId[TutorialParamData::BeforeLeft], 0);
    EXPECT_EQ(manager.tutorialContents[4].paramData->focusWidth, 216);

    // The back key taps a talk through, but not a slot's pointer.
    manager.PlayNextEvent();
    // Playing an event takes it off the queue, 51 to 50, and the back key moves on to the next
    // one, 49.
    manager.NextTutorialBattleFromBackkey();
    EXPECT_EQ(manager.tutorialContents.size(), 49u);
    manager.PlayNextEvent();
    manager.PlayNextEvent();
    manager.PlayNextEvent();
    // Three more events leave 46, so the fifth is playing, which is the pointer seen above at
    // index 4. The back key must leave the count at 46.
    ASSERT_EQ(manager.playingContent->paramData->focusWidth, 216);
    manager.NextTutorialBattleFromBackkey();
    EXPECT_EQ(manager.tutorialContents.size(), 46u);

    // Emptied first, so that the count of 50 belongs to the second script alone.
    manager.tutorialContents.clear();
    manager.InitializeTutorial2();
    EXPECT_EQ(manager.tutorialContents.size(), 50u);
}

} // namespace
} // namespace drevan
