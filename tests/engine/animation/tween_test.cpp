/*
 * Checks how tweens start, wait, turn back, repeat, rest and finish, on one box whose alpha goes
 * from 0 to 1. The fixture's tween lasts half a second, or 30 frames, so 15 frames of play should
 * read 0.5. Every finish is counted by a listener added before the test body runs, so a test that
 * adds its own has two.
 */
#include "engine/animation/tweens.h"
#include "engine/device/input.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"

namespace drevan {
namespace {

class Tweens : public CanvasFixture {
protected:
    Tweens() {
        tween->duration = 0.5f;
        tween->onFinished.Add([this] { ++finishes; });
    }

    // The order matters: members are initialized as declared, and the tween is added to the box's
    // object.
    Ref<Image> box = AddBox(canvas, {0, 0, 100, 100});
    Ref<AlphaTween> tween = box->object().AddComponent<AlphaTween>();
    int finishes = 0;
};

TEST_F(Tweens, ItPlaysWhileEnabledAfterItsDelayAndStopsItself) {
    // 0.16 s is 9.6 frames, so the box is still at 0 after ten, and 15 more bring it halfway.
    tween->delay = 0.16f;
    engine.StepFrames(10);
    EXPECT_EQ(box->alpha(), 0);
    engine.StepFrames(15);
    EXPECT_NEAR(box->alpha(), 0.5, 1e-3);
    engine.StepFrames(60);
    EXPECT_EQ(std::tuple(box->alpha(), finishes, tween->enabled()), std::tuple(1.0f, 1, false));
}

TEST_F(Tweens, PlayingEveryFrameGoesOnFromWhereItIs) {
    // Twenty frames forward and five back leave 15. A Play that restarted the tween each time
    // would not get there.
    for (int frame = 0; frame < 25; ++frame) {
        tween->Play(frame < 20);
        engine.Step();
    }
    EXPECT_NEAR(box->alpha(), 0.5, 1e-3);
    EXPECT_EQ(finishes, 0);
}

TEST_F(Tweens, WithNoDurationItSnapsInsideTheCallAndThenFacesForwardAgain) {
    // No frame is stepped before the check, so both the value and the listener's call must come
    // from within PlayReverse.
    tween->duration = 0;
    tween->PlayReverse();
    EXPECT_EQ(std::pair(box->alpha(), finishes), std::pair(0.0f, 1));

    tween->duration = 0.5f;
    tween->ResetToStart();
    tween->SetEnabled(true);
    engine.StepFrames(15);
    EXPECT_NEAR(box->alpha(), 0.5, 1e-3);
}

TEST_F(Tweens, AListenerCanReplaceItselfAndStartTheWayBack) {
    // The fixture's listener counts 1 at the first end. This one then removes both, and its
    // replacement adds 10 when the way back ends, which makes 11.
    tween->onFinished.Add([this] {
        tween->onFinished.RemoveListeners();
        tween->onFinished.Add([this] { finishes += 10; });
        tween->PlayReverse();
    });
    engine.StepFrames(70);
    EXPECT_EQ(std::pair(box->alpha(), finishes), std::pair(0.0f, 11));
}

TEST_F(Tweens, RepeatsNeverFinishAndUnscaledOnesIgnoreAStoppedClock) {
    Clock::SetScale(0);
    tween->unscaled = true;
    // 36 frames are 1.2 runs: a loop is 0.2 into its second run, and a ping-pong has come back
    // from 1 to 0.8.
    for (const auto& [repeat, expected] : {std::pair(Tweener::Repeat::Loop, 0.2), {Tweener::Repeat::PingPong, 0.8}}) {
        tween->repeat = repeat;
        tween->Restart();
        engine.StepFrames(36);
        EXPECT_NEAR(box->alpha(), expected, 1e-3);
    }
    EXPECT_EQ(finishes, 0);
}

TEST_F(Tweens, ARepeatingDecorationRestsAtItsStartWhileThePlayerIsAwayAndGoesOnWhenTheyAreBack) {
    constexpr int kAway = int(Input::kAwaySeconds) * Clock::kFrameRate;
    for (const auto repeat : {Tweener::Repeat::Loop, Tweener::Repeat::PingPong}) {
        tween->repeat = repeat;
        tween->restsWhenIdle = true;
        tween->Restart();
        // Any input marks the player as present and starts the count towards being away.
        Input::Push(InputEvent::MouseMove({1, 1}));
        engine.StepFrames(kAway - 10);
        const float playing = box->alpha();
        engine.Step();
        EXPECT_NE(box->alpha(), playing) << EnumName(repeat);
        // Away from then on; the run it is in lasts a second at most.
        engine.StepFrames(10 + 60);
        EXPECT_EQ(box->alpha(), 0) << EnumName(repeat);
        engine.StepFrames(300);
        EXPECT_EQ(box->alpha(), 0) << EnumName(repeat);

        // The movement wakes the tween from its start, so 15 frames lead to 0.5 once more.
        Input::Push(InputEvent::MouseMove({2, 2}));
        engine.StepFrames(15);
        EXPECT_NEAR(box->alpha(), 0.5, 1e-3) << EnumName(repeat);
    }
    // One that is no decoration goes on.
    tween->restsWhenIdle = false;
    // The 7 extra frames keep the check off the start of a round: whole seconds are whole
    // ping-pong rounds of 60 frames, which leaves it at frame 15 + 7 = 22.
    engine.StepFrames(kAway + 7);
    EXPECT_NE(box->alpha(), 0);
}

TEST_F(Tweens, EveryEaseRunsFromItsStartToItsEnd) {
    const auto move = box->object().AddComponent<PositionTween>();
    move->relative = true;
    move->to = {30, 0, 0};
    // The box's middle is at 50,50, and a relative tween adds to that. The comparison is exact, so
    // each ease must give precisely 0 and 1 at its ends.
    for (const auto ease : EnumValues<Tweener::Ease>()) {
        move->ease = ease;
        move->ResetToEnd();
        EXPECT_EQ(move->value(), Vec3(80, 50, 0)) << EnumName(ease);
        move->ResetToStart();
        EXPECT_EQ(move->value(), Vec3(50, 50, 0)) << EnumName(ease);
    }
}

TEST_F(Tweens, AnObjectWithChildrenFadesAsAGroup) {
    const auto child = AddBox(box, {});
    // The fade goes to the group, which the child shares, while the box's own alpha stays at 1.
    AlphaTween::Begin(box->object(), 1, 0.25f, 0);
    EXPECT_EQ(EffectiveGroup(child->object()).alpha, 0.25f);
    EXPECT_EQ(box->alpha(), 1);
}

} // namespace
} // namespace drevan
