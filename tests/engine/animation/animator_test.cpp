/*
 * Builds small layouts around an animator and checks where its tracks, states, calls and layers
 * have brought things after a given time. Time moves either by Evaluate, in seconds, or by engine
 * frames, sixty to the second. The results are read from the child's x, the sampler's fields and
 * the notes its handlers leave, in order. Clips are put among the assets before the layout that
 * names them is built.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/layout/layout_fixture.h"
#include "engine/ui/canvas_group.h"

#include <gmock/gmock.h>

namespace drevan::layout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnimatorTest : public LayoutTest {
protected:
    /// An object with a sampler, that animator element, and a child "arm" at x = 100.
    void Make(const std::string& element) {
        // May be called again within a test: the refs then point into the new tree. The ClipPlayer
        // test has no animator to find here and uses only the other refs.
        root = Build(Around(element));
        animator = root->GetComponent<Animator>();
        sampler = root->GetComponent<Sampler>();
        arm = root->FindChild("arm");
    }

    // The sampler refers to "#arm", so the child with that id is part of every layout, even where
    // nothing moves it.
    static std::string Around(const std::string& element) {
        return R"(<Object><Sampler other="#this" nodes="#arm" row.node="#arm"/>)" + element +
               R"(<Object id="arm" pos="100 0 0"/></Object>)";
    }

    // Call it before Make, whose layout looks the clip up by this name.
    std::shared_ptr<AnimationClip> Clip(const std::string& name, const std::string& contents) {
        assets[name] = BuildAsset("<AnimationClip>" + contents + "</AnimationClip>");
        assets[name]->SetAssetName(name);
        return std::dynamic_pointer_cast<AnimationClip>(assets[name]);
    }

    static void Frames(int count) { Engine::current()->StepFrames(count); }
    float armX() const { return arm->localPosition().x; }
    std::string state() const { return animator->currentState().name; }

    Ref<SceneObject> root, arm;
    Ref<Animator> animator;
    Ref<Sampler> sampler;
};

TEST_F(AnimatorTest, TracksDriveTransformsAndAnyField) {
    Make(R"(<Animator>
      <Track node="arm" move="linear 0:0 1:20,0" scale="0:1,1 1:3,1" rotation="linear 0:0 1:540" alpha="0:1 1:0 in"
             active="0:true 0.4:false"/>
      <Track field="Sampler.number" keys="linear 0:0 1:10"/>
      <Track field="Sampler.vector.y" keys="linear 0:0 1:8" delay="0.25"/>
      <Track field="Sampler.color" keys="linear 0:#000000 1:#ffffff"/>
      <Track field="Sampler.side" keys="0:None 0.5:Far"/>
      <Track field="Sampler.label" keys="0:a 0.6:b"/>
    </Animator>)");
    // Halfway through, move adds 10 to the home of 100, while the cubic "in" ease has taken 0.5 *
    // 0.5 * 0.5 = 0.125 off the alpha. The delayed track has run for only 0.25 s, which gives 8 *
    // 0.25 = 2. The side changes exactly at 0.5, but the label waits for 0.6.
    animator->Evaluate(0.5f);
    EXPECT_NEAR(armX(), 110, 1e-3);
    EXPECT_TRUE(NearlyEqual(arm->localScale(), Vec3(2, 1, 1)));
    EXPECT_NEAR(arm->localEuler().z, 270, 1e-2);
    EXPECT_NEAR(arm->GetComponent<CanvasGroup>()->alpha(), 0.875, 1e-5);
    EXPECT_FALSE(arm->active());
    EXPECT_EQ(sampler->number, 5);
    EXPECT_NEAR(sampler->vector.y, 2, 1e-5);
    EXPECT_NEAR(sampler->color.g, 0.5, 1e-5);
    EXPECT_EQ(sampler->side, SamplerSide::Far);
    EXPECT_EQ(sampler->_label, "a");

    arm->SetLocalPosition({500, 0, 0});
    // The time is now 5.5 s. The delayed track makes the state 1.25 s long, and 5.5 / 1.25 = 4.4:
    // the normalized time runs on past 1 without a loop.
    animator->Evaluate(5);
    EXPECT_NEAR(armX(), 520, 1e-3) << "an offset follows the object's new home";
    EXPECT_NEAR(animator->currentState().normalizedTime, 4.4, 1e-5);
}

TEST_F(AnimatorTest, TheLaterOfTwoTracksTakesOverWhenItStarts) {
    Clip("rise", R"(<Track pos="linear 0:0 1:10"/>)");
    Make(R"(<Animator><Track node="arm" pos="linear 3:50 4:60"/><Track node="arm" clip="rise" delay="1"/></Animator>)");
    // After 1 and 2 s only the clip has started, its delay making it read 0 and then 10. At 3 s
    // the first track reaches its first key and takes over with 50, though it stands earlier in
    // the layout.
    for (const float expected : {0.0f, 10.0f, 50.0f, 60.0f}) {
        animator->Evaluate(1);
        EXPECT_NEAR(armX(), expected, 1e-3);
    }
}

TEST_F(AnimatorTest, OneLongStepMakesTheSameCallsAsManyShortOnes) {
    for (const int steps : {1, 7, 210}) {
        // The raw strings that hold handlers need a delimiter of their own, since the )" after
        // Note(3) would end a plain one.
        Make(R"x(<Animator>
          <State name="In" next="Spin" onEnd="Note(3)" onExit="Note(4)" length="1">
            <Call at="0.5" handler="Note(2)"/><Call at="0" handler="Note(1)"/>
          </State>
          <State name="Spin" loop="true" length="1" onEnter="Note(5)"><Call at="0.25" handler="Note(6); Note(7)"/></State>
        </Animator>)x");
        // A step of no length does not make the call at 0; that waits for time to pass.
        animator->Evaluate();
        EXPECT_THAT(sampler->notes, IsEmpty());
        for (int step = 0; step < steps; ++step) {
            animator->Evaluate(3.5f / float(steps));
        }
        // "In" gives 1 to 4 in its one second, in order of time although its calls are listed the
        // other way round. "Spin" is entered with 5 and has 2.5 s left, so its call at 0.25 comes
        // in three rounds.
        EXPECT_THAT(sampler->notes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7)) << steps;
        EXPECT_NEAR(animator->currentState().normalizedTime, 2.5, 1e-4);
    }
}

TEST_F(AnimatorTest, HandlersMayRedirectOrDestroyTheAnimatorInMidStep) {
    Make(R"x(<Animator>
      <State name="A"><Call at="0.2" handler="PlayState(B)"/><Call at="0.4" handler="Note(1)"/></State>
      <State name="B" next="C" length="0.1"/>
      <State name="C" onEnd="Note(2)" length="0.01"/>
    </Animator>)x");
    // The call at 0.2 leads to B and the one at 0.4 is dropped. The rest of the step is not spent
    // in B, whose length of 0.1 would have led on to C.
    animator->Evaluate(1);
    EXPECT_EQ(state(), "B");
    const std::vector<int>* notes = &sampler->notes;
    // The next step enters C, and the listener destroys the whole tree there. C's end, 0.01 s
    // later, must not be announced any more.
    animator->onStateEnter.Add([&](int) { DestroyNow(root); });
    animator->Evaluate(1);
    EXPECT_FALSE(animator);
    EXPECT_THAT(*notes, IsEmpty());
}

TEST_F(AnimatorTest, FlagsAreUsedUpAndOtherParametersAreNot) {
    Make(R"(<Animator flags="Go" ints="id" bools="up">
      <Transition to="Three" when="id=3"/><Transition to="Jump" when="Go !up"/>
      <State name="Rest"/><State name="Three"/><State name="Jump"/>
    </Animator>)");
    EXPECT_FALSE(animator->currentState().hasClip);
    // A parameter can be set by the hash of its name as well as by the name.
    animator->SetInt(NameHash("id").value, 3);
    Frames(30);
    // A state without tracks counts as one second long, so 30 frames are half of it. The condition
    // id=3 holds all that time.
    EXPECT_TRUE(animator->currentState().Is("Base Layer.Three"));
    EXPECT_NEAR(animator->currentState().normalizedTime, 0.5, 1e-4) << "it must not restart itself";

    // With id back at 0, nothing pulls the animator to "Three" again. "Go" is raised while "up"
    // forbids the jump, so the flag stays up until "up" falls, and the transition that then takes
    // it lowers it.
    animator->SetInt("id", 0);
    animator->SetBool("up", true);
    animator->RaiseFlag("Go");
    Frames(1);
    EXPECT_EQ(state(), "Three");
    animator->SetBool("up", false);
    animator->Evaluate();
    EXPECT_EQ(state(), "Jump");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, CrossFadesBlendsAndLayersMixByWeight) {
    Clip("low", R"(<Track node="arm" pos="0:0 1:0"/>)");
    // A clip may name a node the object lacks, and that track is passed over; a track written
    // straight into the layout may not, as the last test shows.
    Clip("high", R"(<Track node="arm" pos="0:40 3:40"/><Track node="absent" pos="1"/>)");
    Make(R"(<Animator floats="a=0.75 b=0.25">
      <State name="Mix"><Blend clip="low" weight="a"/><Blend clip="high" weight="b"/></State>
      <State name="Far"><Track node="arm" pos="110"/></State>
      <Layer name="Over" weight="0"><State name="Pull"><Track node="arm" pos="10"/></State></Layer>
    </Animator>)");
    // The blend weighs both value and length: 0.75 * 0 + 0.25 * 40 = 10, and 0.75 * 1 + 0.25 * 3 =
    // 1.5.
    animator->Evaluate();
    EXPECT_NEAR(armX(), 10, 1e-4);
    EXPECT_NEAR(animator->currentState().length, 1.5, 1e-5);

    // A quarter into the fade x is 0.75 * 10 + 0.25 * 110 = 35. The old state stays the current
    // one until the fade is over, and then a next hash of 0 means there is none.
    animator->FadeTo("Far", 1);
    animator->Evaluate(0.25f);
    EXPECT_NEAR(armX(), 35, 1e-3);
    EXPECT_EQ(state(), "Mix");
    EXPECT_EQ(animator->nextState().pathHash, NameHash("Base Layer.Far").value);
    animator->Evaluate(0.75f);
    EXPECT_EQ(state(), "Far");
    EXPECT_EQ(animator->nextState().pathHash, 0);

    // Layer 0 is the base. "Over", at half weight, pulls 110 halfway towards its own 10.
    animator->SetLayerWeight(1, 0.5f);
    animator->Evaluate();
    EXPECT_NEAR(armX(), 60, 1e-3);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAfresh) {
    Make(R"x(<Animator bools="b" onEnd="Note(1)"><Track node="arm" pos="linear 0:0 1:60"/></Animator>)x");
    animator->SetBool("b", true);
    Frames(10);
    animator->SetEnabled(false);
    Frames(10);
    animator->SetEnabled(true);
    // Only the 20 enabled frames count, at one unit each.
    Frames(10);
    EXPECT_NEAR(armX(), 20, 1e-3);

    // Deactivating puts the arm back at its home of 100 and forgets the parameters, whether or not
    // the animator was disabled before.
    for (const bool disabledFirst : {false, true}) {
        animator->SetEnabled(!disabledFirst);
        root->SetActive(false);
        Frames(1);
        EXPECT_EQ(armX(), 100);
        EXPECT_FALSE(animator->initialized());
        root->SetActive(true);
        animator->SetEnabled(true);
        Frames(5);
        EXPECT_NEAR(armX(), 5, 1e-3);
        EXPECT_FALSE(animator->GetBool("b"));
    }

    // Tracks written without a state belong to one called "Default". Starting it at normalized
    // time 1 shows the last key, even at speed 0.
    animator->speed = 0;
    animator->Play("Default", Animator::kAnyLayer, 1);
    Frames(1);
    EXPECT_NEAR(armX(), 60, 1e-3);
    animator->speed = 1;
    // Three frames pass beyond the end, but it is announced once.
    Frames(3);
    EXPECT_THAT(sampler->notes, ElementsAre(1));
}

TEST_F(AnimatorTest, ClipPlayerWaitsToBeAsked) {
    Clip("open", R"(<Track node="arm" pos="0:0 0.5:7"/>)");
    Make(R"(<ClipPlayer clips="open"/>)");
    const auto player = root->GetComponent<ClipPlayer>();
    Frames(2);
    EXPECT_FALSE(player->Play("shut"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(armX(), 100);
    EXPECT_TRUE(player->Play("open"));
    // The clip lasts half a second, which is 30 frames: it still plays after 29 and has ended
    // after the next, leaving its last value in place.
    Frames(29);
    EXPECT_TRUE(player->isPlaying());
    Frames(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(armX(), 7, 1e-4);
}

TEST_F(AnimatorTest, MistakesFailTheLayout) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Track node="leg" pos="1"/>)", "'leg'"},
        {R"(<Track pos="1:0 0:1"/>)", "pos="},
        {R"(<Track pos="0:far"/>)", "'far'"},
        {R"(<Track field="Sampler.rows" keys="1"/>)", "Sampler.rows"},
        {R"(<Call handler="OnFinish"/>)", "OnFinish"},
        {R"x(<Call handler="Note(many)"/>)x", "many"},
        {R"(<State name="A" next="B"/>)", "no state 'B'"},
        {R"(<State name="A"><Transition to="A" when="x=1"/></State>)", "no parameter 'x'"},
    };
    // The mistake must come out while the layout is being built, and the message must name the
    // faulty part.
    for (const auto& [contents, message] : cases) {
        try {
            BuildDormant(Around("<Animator>" + contents + "</Animator>"));
            ADD_FAILURE() << contents;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

} // namespace
} // namespace drevan::layout
