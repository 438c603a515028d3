/*
 * Plays the battle camera inside a running story battle and checks which state and shot it is in
 * after an exact number of engine steps. Calls such as Break, PlayWinCamera or StartBossSession
 * switch the controller to a shot, and engine steps then count that shot down until it returns to
 * idle or goes on to the next one. The controller is a singleton and the tuning is shared battle
 * data, so a value written by a test is seen by the camera at once. Several tests shorten the
 * frame counts this way to keep their step numbers small.
 */
#include <gmock/gmock.h>

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/flow/battle_info.h"
#include "battle/story_battle_fixture.h"
#include "data/text/localize.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {
namespace {

using State = BattleCameraController::State;
using ShakeType = CommonCameraParam::CameraShakeType;

/// The first story battle, with the player in control and the camera on its idle view.
class BattleCamera : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        // Gives the opening of the battle time to pass, so that a test starts from the idle view
        // and its own step counts are not mixed with the entrance.
        engine.StepFrames(120);
    }

    static BattleCameraController& camera() { return BattleCameraController::Instance(); }
    static Ref<BattleActor> leader() {
        return battle().charaManager()->GetCharaByPosType(PartyPosType::Leader, PlayerSide::First);
    }
    static Ref<BattleActor> enemy() { return battle().charaManager()->GetActors(PlayerSide::Second).front(); }
};

TEST_F(BattleCamera, TheBattleRestsOnTheIdleViewAndTheRealCameraFollowsIt) {
    EXPECT_EQ(camera().CurrentState(), State::Idle);
    EXPECT_TRUE(camera().isIdleCam());
    const Vec3 before = camera().position();
    engine.StepFrames(60);
    // The idle view sways slowly; the pivot of the real camera takes the pose.
    EXPECT_NE(camera().position(), before);
    EXPECT_EQ(battle().mainCameraPivot->localPosition(), camera().position());
}

TEST_F(BattleCamera, AShakeDrawsANewOffsetEverySegmentAndEndsWithItsTimer) {
    // Works on a copy, so the loaded asset keeps its values and just this controller gets the
    // short shakes. Each entry holds the power, the time in seconds and the number of segments.
    auto common = std::make_shared<CommonCameraParam>(camera()._commonCameraParam.get());
    common->Shake[size_t(ShakeType::Hit)] = {50, 0.1f, 1};
    common->Shake[size_t(ShakeType::Break)] = {50, 0.1f, 3};
    camera()._commonCameraParam = common;

    camera().SetShake(ShakeType::Hit);
    // A tenth of a second is six steps at 60 per second. The bound is the diagonal of a square
    // with sides of 0.25, as the offset has two components.
    for (int step = 1; step <= 6; ++step) {
        engine.Step();
        // Within the power of half a metre, shrunk by the envelope.
        EXPECT_LE(glm::length(camera().shake()), 0.25f * std::sqrt(2.0f)) << step;
    }
    // The seventh step is past the timer and has to put the offset back to exactly zero.
    engine.Step();
    EXPECT_EQ(camera().shake(), Vec3(0));

    // Three segments share the six steps, two each. The third step is therefore the first one with
    // an offset to move to.
    camera().SetShake(ShakeType::Break);
    engine.Step();
    engine.Step();
    EXPECT_EQ(camera().shake(), Vec3(0)) << "the first segment has no target yet";
    engine.Step();
    EXPECT_NE(camera().shake(), Vec3(0));
}

TEST_F(BattleCamera, AComboZoomNarrowsTheViewHoldsWhileRewoundAndReturns) {
    const Curve in = Curve::Linear(0, 0, 1, 1);
    const Curve out = Curve::Linear(0, 1, 1, 0);
    // Ten steps in, twenty held, ten out, narrowing the view by 8 degrees. The curves run from 0
    // to 1 and back, and the look-at share rises to 0.5 along with the zoom.
    camera().SetZoom(10, 20, 10, 8, in, out, enemy()->position + Vec3(0, 1.5f, 0), 0.5f);
    engine.StepFrames(9);
    EXPECT_FLOAT_EQ(camera().zoom(), -8);
    EXPECT_EQ(camera().zoomPhase(), BattleCameraController::ZoomPhase::Stay);
    engine.StepFrames(15);
    // Rewinding starts the hold anew. Without it 15 + 19 = 34 steps would be well past the twenty
    // and the phase would be Out; with it the count stands at 19 and the zoom still holds.
    camera().RewindZoom();
    engine.StepFrames(19);
    EXPECT_EQ(camera().zoomPhase(), BattleCameraController::ZoomPhase::Stay);
    EXPECT_FLOAT_EQ(camera().lookAt(), 0.5f);
    // Six more steps make 25 since the rewind, past the hold but not yet through the ten steps of
    // the way out.
    engine.StepFrames(6);
    EXPECT_EQ(camera().zoomPhase(), BattleCameraController::ZoomPhase::Out);
    engine.StepFrames(10);
    EXPECT_EQ(camera().zoom(), 0);
    EXPECT_EQ(camera().zoomPhase(), BattleCameraController::ZoomPhase::Idle);
}

TEST_F(BattleCamera, ABreakShotReturnsToTheIdleViewAfterItsFrames) {
    const int frames = BattleDataHub().battleParam->breakCameraFrame;
    // With a single frame, stepping frames - 1 times would not move the shot at all and the check
    // before the last step would mean nothing.
    ASSERT_GT(frames, 1);
    camera().Break(leader(), enemy());
    EXPECT_EQ(camera().CurrentState(), State::Attaking);
    EXPECT_EQ(camera().currentAttackType(), BattleCameraController::CameraAttackType::Break);
    // A zoom does not survive an attack shot.
    camera().SetZoom(10, 20, 10, 8, Curve::Linear(0, 0, 1, 1), Curve::Linear(0, 1, 1, 0), Vec3(0, 1, 3), 0.5f);
    engine.StepFrames(frames - 1);
    EXPECT_EQ(camera().CurrentState(), State::Attaking);
    EXPECT_EQ(camera().zoom(), 0);
    engine.Step();
    EXPECT_EQ(camera().CurrentState(), State::Idle);
}

TEST_F(BattleCamera, AWinDuringAnAttackShotWaitsForTheNextReturnToIdle) {
    camera().Break(leader(), enemy());
    // The result type is set at once although the shot goes on, so the win is remembered and not
    // lost.
    camera().PlayWinCamera(leader(), {}, false);
    EXPECT_EQ(camera().CurrentState(), State::Attaking);
    EXPECT_EQ(camera().currentResultType(), BattleCameraController::CameraResultType::Win);
    // The break's countdown cuts straight to the idle view; the next return to idle plays the win.
    engine.StepFrames(BattleDataHub().battleParam->breakCameraFrame);
    EXPECT_EQ(camera().CurrentState(), State::Idle);
    // This asks for the idle view, yet the waiting win takes its place and the state becomes
    // Result.
    camera().ToIdle(30);
    EXPECT_EQ(camera().CurrentState(), State::Result);
    EXPECT_TRUE(camera().IsPlayingWinCamera(false));
    // Four seconds at 60 steps each, long enough for the win shot to be over by the stricter of
    // the two questions.
    engine.StepFrames(60 * 4);
    EXPECT_FALSE(camera().IsPlayingWinCamera(true));

    // A continue brings the idle view back.
    camera().OnContinue();
    engine.StepFrames(40);
    EXPECT_EQ(camera().CurrentState(), State::Idle);
    EXPECT_EQ(camera().currentResultType(), BattleCameraController::CameraResultType::Blank);
}

TEST_F(BattleCamera, TheViewTogglesOnlyWhileIdle) {
    const std::string overlook = Localize("BAT_CAMERA_OVERLOOK");
    EXPECT_EQ(camera().ToggleCameraType(), overlook);
    engine.Step();
    const Vec3 high = camera().position();
    EXPECT_GT(high.y, 8);
    camera().Break(leader(), enemy());
    // The answer is the label of the view in use, and during the break shot it stays the same. The
    // last toggle proves that nothing was switched here: had this call taken effect, that one
    // would name the overlook view again.
    EXPECT_EQ(camera().ToggleCameraType(), overlook);
    engine.StepFrames(BattleDataHub().battleParam->breakCameraFrame);
    EXPECT_EQ(camera().ToggleCameraType(), Localize("BAT_CAMERA_STANDARD"));
}

TEST_F(BattleCamera, TheNearestFrontUnitAlongTheFieldIsFoundWithinItsLimit) {
    const Ref<BattleActor> front = leader();
    EXPECT_EQ(camera().GetPlayer(front->position, 0.1f), front);
    // Five metres along x is far beyond the limit of 0.1, so no unit qualifies and the reference
    // comes back empty.
    EXPECT_EQ(camera().GetPlayer(front->position + Vec3(5, 0, 0), 0.1f), Ref<BattleActor>());
    const Vec3 p = camera().GetPlayerPosition(Vec3(9, 0, 0), 0.1f);
    // With no unit near x = 9 the given x is kept, and the depth comes from the centre of the
    // player side.
    EXPECT_EQ(p.x, 9);
    EXPECT_EQ(p.z, camera().GetPlayerCenterPosition().z);
}

TEST_F(BattleCamera, ARaidBossEntranceHoldsItsShotGlidesToTheBossViewAndThenToIdle) {
    // A reference to the shared parameters, so the counts written here are the ones the boss
    // session uses.
    BattleParam& tuning = *BattleDataHub().battleParam;
    tuning.raidBossStartCameraFrame = 3;
    tuning.raidBossEndCameraFrame = 0; // counts as one step
    // The class of the current camera tells the stages apart, since the state stays
    // AreaStartProduction through both the held shot and the glide. A null result means that the
    // other kind is running.
    const auto tracking = [] { return dynamic_cast<const BattleCameraTracking*>(camera().currentCamera()); };
    const auto fixed = [] { return dynamic_cast<const BattleCameraFixed*>(camera().currentCamera()); };

    // Outside a raid the boss entrance is one fixed shot that waits for the wave's opening to end.
    camera().StartBossSession(leader(), enemy(), camera().ListPlayer(), camera().ListEnemy());
    engine.StepFrames(10);
    EXPECT_EQ(camera().CurrentState(), State::AreaStartProduction);
    ASSERT_NE(fixed(), nullptr);

    // The battle counts as a raid just for the duration of the call. Which kind of entrance to
    // play is decided there, and the steps that follow must not depend on the category any more.
    const QuestType category = CurrentBattle().questCategory;
    CurrentBattle().ToRaidBattle();
    camera().StartBossSession(leader(), enemy(), camera().ListPlayer(), camera().ListEnemy());
    CurrentBattle().questCategory = category;
    // One metre in front of the boss, looking at it.
    EXPECT_NEAR(glm::distance(fixed()->_pivot, enemy()->homePosition), 1, 1e-4);
    // Two of the three steps leave the fixed shot in place, and the third hands over to the
    // tracking camera.
    engine.StepFrames(2);
    ASSERT_NE(fixed(), nullptr);
    engine.Step();
    ASSERT_NE(tracking(), nullptr) << "the glide to the boss view starts when the first count runs out";
    EXPECT_EQ(camera().CurrentState(), State::AreaStartProduction);
    // The length of the glide is not pinned down here; the cap of 600 steps keeps a camera that
    // stays stuck from hanging the test.
    for (int step = 0; step < 600 && camera().CurrentState() != State::Idle; ++step) {
        engine.Step();
    }
    EXPECT_EQ(camera().CurrentState(), State::Idle);
}

TEST_F(BattleCamera, ARaidBossDeathEndsOnTheWinShotAndOtherBattlesIgnoreIt) {
    // Run before the switch to a raid, this call must leave the idle view alone.
    camera().BossDeath(leader(), enemy());
    EXPECT_EQ(camera().CurrentState(), State::Idle);

    BattleParam& tuning = *BattleDataHub().battleParam;
    tuning.raidBossDeathStartCameraFrame = 2;
    tuning.raidBossDeathEndCameraFrame = 2;
    const QuestType category = CurrentBattle().questCategory;
    CurrentBattle().ToRaidBattle();
    camera().BossDeath(leader(), enemy());
    CurrentBattle().questCategory = category;
    EXPECT_EQ(camera().CurrentState(), State::BossDeath);
    // A target change or a return to idle does not cut the sequence short.
    camera().ToIdle(30);
    camera().ChangeTarget(leader());
    EXPECT_EQ(camera().CurrentState(), State::BossDeath);
    // Ends as soon as the state changes, and the check after it tells the expected win shot from a
    // run into the limit.
    for (int step = 0; step < 600 && camera().CurrentState() == State::BossDeath; ++step) {
        engine.Step();
    }
    EXPECT_EQ(camera().CurrentState(), State::Result);
    EXPECT_EQ(camera().currentResultType(), BattleCameraController::CameraResultType::Win);
    EXPECT_TRUE(camera().IsPlayingWinCamera(false));
}

TEST_F(BattleCamera, TheOpeningShotHoldsFor120StepsUnlessSkipped) {
    // Skipping marks the opening as finished without a single step.
    camera().Initialize(true);
    EXPECT_TRUE(camera().isFinishedAnimation());
    camera().Initialize(false);
    EXPECT_EQ(camera().CurrentState(), State::BattleStartProduction);
    // Making the shot current and the opening itself each take one of its steps.
    engine.StepFrames(117);
    // Together with the two steps already taken this is 119, one short; the next step completes
    // the 120.
    EXPECT_FALSE(camera().isFinishedAnimation());
    engine.Step();
    EXPECT_TRUE(camera().isFinishedAnimation());
}

} // namespace
} // namespace drevan
