/*
 * Pins down when a component's hooks run, how references and callbacks behave once their target is
 * gone, and what copying and scene changes do to both. Many of the tests plant actions in the
 * hooks of probes, step the engine and compare the joined trace. Reading the trace also empties
 * it, so an expectation covers what happened since the last read, and a bare Trace() call discards
 * the notes of the setup.
 */
#include "engine/scene/probe.h"
#include "engine/scene/scene.h"
#include "support/expected_errors.h"

namespace drevan {
namespace {

using Lifetime = SceneTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Lifetime, HooksComeInOrder) {
    const auto a = Make("a");
    // Creation and enabling happen before any step; begin waits for the first step and comes once.
    EXPECT_EQ(Trace(), "a.create a.enable");
    engine.StepFrames(2);
    EXPECT_EQ(Trace(), "a.begin a.fixed a.frame a.late a.fixed a.frame a.late");
    Destroy(a->object());
    // Destroy is deferred: the reference holds until the next step, which runs the closing hooks
    // and no more frame hooks for this probe.
    EXPECT_TRUE(a);
    engine.Step();
    EXPECT_EQ(Trace(), "a.disable a.destroy");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->object(), Fault);
}

TEST_F(Lifetime, AnInactiveObjectIsCreatedAtItsFirstActivation) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const auto a = Make("a", parent);
    // Being disabled, b is created on activation but not enabled. The third probe is destroyed
    // before any activation and so gets no hooks at all, not even destroy.
    Make("b", parent)->SetEnabled(false);
    DestroyNow(Make("never", parent)->object());
    engine.Step();
    EXPECT_EQ(Trace(), "");
    parent->SetActive(true);
    EXPECT_EQ(Trace(), "a.create a.enable b.create");
    // Going inactive and back repeats enable but not create, and begin still waits for the step.
    a->object().SetActive(false);
    a->object().SetActive(true);
    engine.Step();
    EXPECT_EQ(Trace(), "a.disable a.enable a.begin a.fixed a.frame a.late");
}

TEST_F(Lifetime, APassSurvivesChangesToTheTree) {
    const auto a = Make("a");
    const auto b = Make("b");
    const auto c = Make("c");
    engine.Step();
    // While a's frame hook runs, b and c lose their turns. The new d misses the frame pass but
    // still gets begin and late in the same step.
    a->planted["frame"] = [=] {
        // A Ref to a destroyed component throws on use, so the rest of the hook reaches the
        // component through a reference taken beforehand.
        Probe& self = *a;
        DestroyNow(b->object());
        c->object().SetActive(false);
        Make("d");
        DestroyNow(self.object());
        self.Note("still running");
    };
    Trace();
    engine.Step();
    EXPECT_EQ(Trace(), "a.fixed b.fixed c.fixed a.frame b.disable b.destroy c.disable d.create d.enable "
                       "a.disable a.destroy a.still running d.begin d.late");
}

TEST_F(Lifetime, DestroyHooksMayDestroyAncestorsAndScenes) {
    const auto parent = Make("parent");
    const auto child = Make("child", parent->object());
    // Destroying the parent reaches back to the child whose destruction is still under way; the
    // trace shows that the child's hooks run once all the same.
    child->planted["destroy"] = [=] {
        DestroyNow(parent->object());
        Scenes::Unload("");
    };
    Trace();
    DestroyNow(child->object());
    engine.Step();
    EXPECT_EQ(Trace(), "child.disable child.destroy parent.disable parent.destroy");
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsHook) {
    const ExpectedErrors errors;
    // A default Ref is empty and throws on use. The fault is reported with the class and object it
    // came from, b still gets its frame hook, and a itself goes on to its late hook.
    Make("a")->planted["frame"] = [] { Ref<Probe>()->Note("unreached"); };
    Make("b");
    engine.Step();
    EXPECT_THAT(Trace(), HasSubstr("a.frame b.frame a.late"));
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("Probe on a: use of an empty Ref<Probe>")));
}

TEST_F(Lifetime, ABoundCallbackIsSkippedOnceItsOwnerIsGone) {
    const auto a = Make("a");
    const Callback<void(int)> set = a->Bind(&Probe::SetNumber);
    const Callback<void()> note = a->Bind(&Probe::Note, "called");
    set(3);
    EXPECT_EQ(a->number, 3);

    const int id = a->instanceId();
    DestroyNow(a);
    engine.Step();
    // The probe made later has a higher id than the bound one and must not be taken for it: note()
    // reaches neither, so the trace stays empty.
    EXPECT_GT(Make("reusing the slot")->instanceId(), id);
    Trace();
    note();
    EXPECT_EQ(Trace(), "");
    EXPECT_TRUE(a == nullptr);
}

TEST_F(Lifetime, ACallbackMayReplaceItself) {
    Callback<size_t()> callback;
    // The text is part of the lambda, and it is read after the callback has let go of that lambda.
    // The lambda must therefore live until the call returns. The second call finds an empty
    // callback and gets 0.
    callback = [&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text.size();
    };
    EXPECT_EQ(callback(), 100u);
    EXPECT_EQ(callback(), 0u);
}

TEST_F(Lifetime, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto outside = Make("outside");
    const auto root = SceneObject::CreateTemplate("row")->AddComponent<Probe>();
    const auto label = Make("label", root->object());
    root->others = {label, outside};
    // The bound call names its target by reference and its handler by name, so the copy has to
    // remap this reference too, not just those in others.
    root->onPicked.boundCalls.push_back({label, "SetNumber", ""});
    Trace();

    const Ref<Probe> copy = Instantiate(root);
    EXPECT_EQ(Trace(), "row(Clone).create row(Clone).enable label.create label.enable");
    const auto copiedLabel = copy->object().child(0)->GetComponent<Probe>();
    EXPECT_THAT(copy->others, ElementsAre(copiedLabel, outside));

    int seenByListener = 0;
    copy->onPicked.Add([&](int) { seenByListener = copiedLabel->number; });
    // The bound call runs before the added listener, which therefore reads 5 already. The call
    // goes to the copied label, and the original keeps its 0.
    copy->onPicked(5);
    EXPECT_EQ(seenByListener, 5);
    EXPECT_EQ(label->number, 0);
}

TEST_F(Lifetime, AnOpenedSceneOfManyRootsRefersWithinItself) {
    // Three roots of two hundred children each, every probe referring to the one 250 further on, mostly in another
    // root, and to one outside: the copies' books grow while the roots are copied one after the other.
    const auto outside = Make("outside");
    const auto content = SceneObject::CreateTemplate("content");
    std::vector<Ref<Probe>> originals;
    for (int root = 0; root < 3; ++root) {
        const auto parent = Make("root", content);
        originals.push_back(parent);
        for (int child = 0; child < 200; ++child) {
            originals.push_back(Make("child", parent->object()));
        }
    }
    const size_t count = originals.size();
    // A second pass, because a probe may refer to one made after it. Of the 603 probes, number 0
    // refers to 250 in the second root, and number 400 wraps round to 47 in the first.
    for (size_t i = 0; i < count; ++i) {
        originals[i]->number = int(i);
        originals[i]->others = {originals[(i + 250) % count], outside};
    }

    Scenes::Load("Opened", content, SceneMode::Additive);
    engine.Step();
    std::vector<Ref<Probe>> copies(count);
    for (const Ref<SceneObject>& root : Scenes::Find("Opened")->roots()) {
        for (const Ref<Probe>& copy : root->GetComponentsInTree<Probe>(Include::Inactive)) {
            // The number is copied with the probe and tells which original it came from, whatever
            // the order in which the copies are found.
            copies.at(size_t(copy->number)) = copy;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(copies[i]) << i;
        EXPECT_THAT(copies[i]->others, ElementsAre(copies[(i + 250) % count], outside)) << i;
        // The originals must still refer to one another and not to the copies.
        EXPECT_EQ(originals[i]->others.at(0), originals[(i + 250) % count]) << i;
    }
}

TEST_F(Lifetime, ASingleSceneReplacesAllButSurvivors) {
    const auto content = SceneObject::CreateTemplate("content");
    const auto first = Make("first", content);
    first->others = {Make("second", content)};
    const auto old = Make("old");
    const auto survivor = Make("survivor");
    Scenes::KeepAcrossScenes(survivor->object());

    const auto load = Scenes::Load("Next", content, SceneMode::Single);
    // A held load stops at 0.9 and leaves the old scene standing; the change comes with the first
    // step after the hold is lifted.
    load->held = true;
    engine.Step();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(old);
    load->held = false;
    engine.Step();
    EXPECT_TRUE(load->done() && survivor && !old);
    EXPECT_EQ(Scenes::FindComponent<Probe>()->others.at(0)->object().scene().name(), "Next");

    Scenes::Load("Extra", content, SceneMode::Additive);
    engine.Step();
    EXPECT_EQ(Scenes::active().name(), "Next");
    // Two probes from each of the two loads, and the survivor.
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 5u);
}

TEST_F(Lifetime, TheTimeScaleChangesHowManyFixedStepsArrive) {
    int steps = 0;
    Make("a")->planted["fixed"] = [&] { ++steps; };
    // At scale 1 a frame brings one fixed step, so 1.6 gives 160 in 100 frames. Scale 100 would
    // ask for 10000, but a frame takes 12 at most, which makes 1200.
    for (const auto [scale, expected] : {std::pair{1.0f, 100}, {1.6f, 160}, {0.0f, 0}, {100.0f, 1200}}) {
        Clock::SetScale(scale);
        engine.StepFrames(100);
        EXPECT_EQ(std::exchange(steps, 0), expected) << scale;
    }
}

// Needs no fixture, since the engine has to end inside the test. The owner is still alive at that
// point, so its destroy hook runs during the teardown and unloads a scene while the engine is
// ending.
TEST(LifetimeAtTheEnd, AnEngineEndsWhenADestroyHookUnloadsAnotherScene) {
    auto engine = std::make_unique<Engine>();
    const auto content = SceneObject::CreateTemplate("content");
    SceneObject::Create("thing", content);
    Scenes::Load("Extra", content, SceneMode::Additive);
    engine->Step();
    SceneObject::Create("owner")->AddComponent<Probe>()->planted["destroy"] = [] { Scenes::Unload("Extra"); };
    EXPECT_NO_THROW(engine.reset());
}

} // namespace
} // namespace drevan
