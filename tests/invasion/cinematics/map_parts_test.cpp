#include "engine/scene/ui_rect.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/task_queue.h"
#include "invasion/cinematics/tweenner.h"
#include "support/ui_fixture.h"
#include "ui/pages/tween.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using InvasionPVTaskQueue::TaskQueueBase;

class CinematicMapPartsTest : public UiFixture {};

TEST_F(CinematicMapPartsTest, AWardIsBroughtToTheMiddleAsFarAsTheMapReaches) {
    const Ref<SceneObject> root = Build(R"(
        <Panel id="content" anchor="center" size="700 620">
          <Panel id="near" anchor="center" size="0" pos="50 -20"/>
          <Panel id="edge" anchor="center" size="0" pos="300 250"/>
        </Panel>)");
    const Ref<UiRect> content = root->rect();
    root->SetLocalScale(Vec3(1.6f, 1.6f, 1));
    const Vec3 near = TaskQueueBase::CalcDestination(*root->FindInTree("near"), *content);
    EXPECT_NEAR(near.x, -80, 1e-3f);
    EXPECT_NEAR(near.y, 32, 1e-3f);
    // Never more than half the content from the middle.
    const Vec3 edge = TaskQueueBase::CalcDestination(*root->FindInTree("edge"), *content);
    EXPECT_NEAR(edge.x, -350, 1e-3f);
    EXPECT_NEAR(edge.y, -310, 1e-3f);
}

TEST_F(CinematicMapPartsTest, AnAnimationRunsUntilItHasPlayedThroughAndItsEventsHaveEnded) {
    const Ref<SceneObject> root = Build(R"(
        <Panel>
          <Animator><State name="Pop"><Track alpha="0:1 0.5:0"/></State></Animator>
          <IPVAnimationEventReceiver/>
        </Panel>)");
    const Ref<IPVAnimationEventReceiver> receiver = root->GetComponent<IPVAnimationEventReceiver>();
    engine.Step();
    EXPECT_FALSE(receiver->IsPlaying());
    EXPECT_TRUE(receiver->IsAnimation()) << "seen playing for the first time";
    EXPECT_TRUE(receiver->IsPlaying());
    engine.StepFrames(40);
    receiver->IncrementEventCount();
    EXPECT_TRUE(receiver->IsAnimation()) << "an event it started still plays";
    receiver->DecrementEventCount();
    EXPECT_FALSE(receiver->IsAnimation());
    EXPECT_FALSE(receiver->IsPlayingEvent());
}

TEST_F(CinematicMapPartsTest, ThePagesPartsMakeWayForACinematicAndComeBack) {
    const Ref<SceneObject> root = Build(R"(
        <Panel>
          <IPVTweenner m_TweenList="#tweenA #tweenB"/>
          <Panel id="a"><Tween id="tweenA" type="Bottom" isAutoPanelEnable="false"/></Panel>
          <Panel id="b"><Tween id="tweenB" type="Right" isAutoPanelEnable="false"/></Panel>
        </Panel>)");
    const auto tweens = root->GetComponentsInTree<Vosk::Tween>();
    const Ref<IPV::IPVTweenner> tweenner = root->GetComponent<IPV::IPVTweenner>();
    engine.Step();
    tweenner->SetOnCinematic();
    for (const auto& tween : tweens) {
        EXPECT_FALSE(tween->isOn());
        EXPECT_FLOAT_EQ(tween->GetProgress(), 0) << "out at once";
    }
    tweenner->SetOffCinamatic();
    engine.Step();
    for (const auto& tween : tweens) {
        EXPECT_TRUE(tween->isOn());
        EXPECT_TRUE(tween->IsActive()) << "sliding in";
    }
    // A part that is gone is forgotten; the others are in at once.
    DestroyNow(root->FindInTree("b"));
    tweenner->ResetCinematic();
    EXPECT_TRUE(tweens[0]->isOn());
    EXPECT_FALSE(tweens[0]->IsActive());
    EXPECT_FLOAT_EQ(tweens[0]->GetProgress(), tweens[0]->delay + 1);
}

} // namespace
} // namespace drevan
