/*
 * Runs packed animator controllers on figures and checks which states they pass through. The
 * fixture puts an animator on a packed model and replaces the controller's dummy clips with real
 * ones. Its tests then set flags, step the engine and compare state names, times and poses.
 * `Raise` applies a flag at once, and `Course` turns a whole script of flags into the list of
 * states seen. The drop test builds its own box and lid instead.
 */
#include "battle/motion/animator_extensions.h"
#include "engine/archives/archive.h"
#include "engine/archives/object_template.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"
#include "engine/scene/engine.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

std::shared_ptr<Archive> Open(const std::string& archive) {
    return Archive::Open(BuildInfo::PackedContentDirectory() / "archives" / (archive + ".zip"));
}

template <class T>
std::shared_ptr<T> Packed(const std::string& archive, const std::string& name) {
    return Open(archive)->Load<T>(name);
}

std::shared_ptr<AnimationClip> Motion(const std::string& name) {
    return Packed<AnimationClip>("motion/blade_" + name, "blade_" + name);
}

/// The packed controller on a real figure with its own clips.
class CharaAnimatorTest : public testing::Test {
protected:
    CharaAnimatorTest() {
        Use("charaAnimatorController");
        // Each pair joins the end of a dummy clip's name to the end of a real one:
        // "Attack01=attack1" puts blade_attack1 in place of mot_Dummy_Attack01.
        for (const std::string& pair :
             SplitWords("Idle=idle IdleBlend1=weary Dash=dash Back=back Attack01=attack1 Attack02=attack2 "
                        "Attack03=attack3 Damage=flinch Dead=death Win=win SkillCharge=charge SkillAttack=strike")) {
            const auto names = Split(pair, '=');
            animator->OverrideClip("mot_Dummy_" + names[0], Motion(names[1]));
        }
    }

    void Use(const std::string& controller) {
        animator->SetController(Packed<AnimatorController>("motion/animatorcontroller", controller));
    }

    void Raise(const std::string& flag, bool value = true) {
        // Evaluating here lets a caller read the new state without stepping the engine first.
        animator->SetBool(flag, value);
        animator->Evaluate();
    }

    /// As a unit reads it after each frame.
    std::string Seen() const { return (animator->IsFading() ? animator->nextState() : animator->currentState()).name; }

    /// Each word is a flag to raise, "-flag" to withdraw, or "." to wait until nothing more happens.
    std::string Course(const std::string& script) {
        // The state after the rebind seeds the list, so `back()` is valid from the first frame and
        // only changes are added.
        animator->Rebind();
        std::vector<std::string> seen{Seen()};
        for (const std::string& word : SplitWords(script)) {
            if (word != ".") {
                // The bool serves as the offset: "-Back" is cut from 1 and sets Back to false,
                // while "Back" is cut from 0 and sets it to true.
                Raise(word.substr(word.starts_with('-')), !word.starts_with('-'));
            }
            // A flag gets a single frame before the next word, so flags written side by side
            // overlap. Re-entering the state last seen adds nothing to the list.
            for (int frame = 0; frame < (word == "." ? 400 : 1); ++frame) {
                engine.Step();
                if (Seen() != seen.back()) {
                    seen.push_back(Seen());
                }
            }
        }
        // The starting state is left out. A script that changes nothing gives an empty string.
        return Join({seen.begin() + 1, seen.end()}, " ");
    }

    // Members are built in this order and each initializer uses the one before it: the figure
    // comes from the model and the animator from the figure.
    Engine engine;
    std::shared_ptr<ObjectTemplate> model = Packed<ObjectTemplate>("chara/c0001", "c0001");
    Ref<SceneObject> figure = model->Instantiate();
    Ref<Animator> animator = figure->AddComponent<Animator>();
};

TEST_F(CharaAnimatorTest, FlagsLeadThroughTheCoursesOfABattle) {
    // A flag can wait for its turn: Back, raised during AttackA, is followed only after AttackB
    // and AttackC. Withdrawn a frame later, it leaves AttackA to end in Idle. Dead ignores a later
    // Damage or BlowOff, but Idle releases it.
    const std::pair<std::string, std::string> courses[] = {
        {"Dash . AttackA Back AttackB AttackC .", "Dash AttackA AttackB AttackC Back Idle"},
        {"AttackA Back -Back .", "AttackA Idle"},
        {"SpecialAttackB SpecialAttackA . SpecialAttackBtoC .",
         "SpecialAttackA SpecialAttackB SpecialAttackCtoBack Idle"},
        {"SpecialAttackC SpecialAttackA .", "SpecialAttackA SpecialAttackC Idle"},
        {"SpecialAttackA .", "SpecialAttackA Idle"},
        {"Idle ShiftDash .", "ShiftDash"},
        {"ShiftDash . Idle .", "ShiftDash Idle"},
        {"Dash Damage .", "Dash Damage Idle"},
        {"Damage Dead . Damage BlowOff .", "Damage Idle Dead"},
        {"Dead . Idle .", "Dead Idle"},
        {"PreShield Dead .", "PreShield Dead"},
        {"BlowOff . BlowOffLanding . Idle", "BlowOff BlowOffLanding BlowOffBack Idle"},
        {"BlowOff BlowOffLanding Dead .", "BlowOff BlowOffLanding Dead"},
        {"BlowOff BlowOffDead .", "BlowOff BlowOffDead"},
        {"Leave . Advent . Win .", "Leave Idle Advent Idle Win"},
    };
    for (const auto& [script, states] : courses) {
        EXPECT_EQ(Course(script), states) << script;
    }
    // The new controller stays on the shared animator, so this check comes after the courses that
    // need the first one.
    Use("3dViewAnimatorController");
    EXPECT_EQ(Course("Win ."), "Win Idle");
}

TEST_F(CharaAnimatorTest, TheNextCommandStartsOnTheWayBack) {
    for (const std::string motion : {"Dash", "ShiftDash"}) {
        // Starting each pass in Back makes the passes independent, and with no engine step the
        // move must happen within one evaluation.
        animator->Play("Back");
        Raise(motion);
        EXPECT_EQ(Seen(), motion);
    }
}

TEST_F(CharaAnimatorTest, ASecondHitRestartsTheFlinch) {
    Raise("Damage");
    engine.StepFrames(8);
    Raise("Damage");
    // The name is Damage before and after the second hit, so only a time of 0 shows that the state
    // began again.
    EXPECT_EQ(animator->nextState().normalizedTime, 0);
    EXPECT_EQ(Seen(), "Damage");
}

TEST_F(CharaAnimatorTest, ADeathIsNotOverBeforeItsClipAndThenHolds) {
    engine.StepFrames(600);
    const Ref<SceneObject> head = figure->FindInTree("Chr_Head");
    const float standing = head->position().y;
    Raise("Dead");
    int frames = 0;
    for (; animator->currentState().normalizedTime < 1; ++frames) {
        engine.Step();
    }
    // The clip's length is in seconds and the engine steps 60 frames a second: a clip of 2 seconds
    // must take 119 to 121 frames.
    EXPECT_NEAR(frames, Motion("death")->length * 60, 1);
    engine.StepFrames(50);
    // The state's time runs on past the end while the lowered head shows that the last pose is
    // held.
    EXPECT_GT(animator->currentState().normalizedTime, 1.2f);
    EXPECT_LT(head->position().y, standing * 0.7f);
}

TEST_F(CharaAnimatorTest, AnEntranceIsHeldByItsSpeed) {
    Raise("Advent");
    // At speed 0 the entrance outlasts 300 frames; at speed 1 it is over within 61, about a
    // second.
    animator->SetFloat("AdventSpeed", 0);
    engine.StepFrames(300);
    EXPECT_EQ(Seen(), "Advent");
    animator->SetFloat("AdventSpeed", 1);
    engine.StepFrames(61);
    EXPECT_EQ(Seen(), "Idle");
}

TEST(DropAnimator, OpensTheLidAndRunsPastItsEnd) {
    Engine engine;
    const auto motion = Open("motion/drop_open");
    const auto box = SceneObject::Create("Box");
    const auto lid = SceneObject::Create("Lid", box);
    const auto animator = box->AddComponent<Animator>();
    animator->SetController(Packed<AnimatorController>("motion/animatorcontroller", "dropAnimatorController"));
    // Without the state the checks below would measure something else, so the test stops here.
    ASSERT_TRUE(animator->Play("Open"));
    engine.StepFrames(62);
    EXPECT_GT(animator->currentState().normalizedTime, 1);
    EXPECT_GT(AngleBetween(lid->localRotation(), kNoRotation), 90);
}

TEST_F(CharaAnimatorTest, AnOverrideKeepsStateTimeAndPlacementAndEndsACrossFade) {
    const auto detection = figure->AddComponent<AnimatorStateDetection>();
    animator->Rebind();
    detection->Initialize();
    // A position away from the origin would reveal an override that resets the figure.
    figure->SetLocalPosition({1, 2, 3});
    Raise("AttackA");
    engine.StepFrames(2);
    // Two frames in, the fade is still running, so AttackA is the next state. After the override
    // it must be the current one.
    const StateStatus before = animator->nextState();
    AnimatorExtensions::OverrideMotion(*animator, "mot_Dummy_Attack01", Motion("finish"));
    EXPECT_FALSE(animator->IsFading());
    EXPECT_EQ(animator->currentState().pathHash, NameHash("Base Layer.AttackA").value);
    EXPECT_EQ(animator->currentState().normalizedTime, before.normalizedTime);
    EXPECT_EQ(animator->currentState().length, Motion("finish")->length);
    EXPECT_EQ(figure->localPosition(), Vec3(1, 2, 3));
    // The two lists pair up by index, Idle with false and AttackA with true. A second entry for
    // AttackA would mean the override had restarted it.
    EXPECT_EQ(detection->hashes, (std::vector{NameHash("Base Layer.Idle").value, before.pathHash}));
    EXPECT_EQ(detection->enters, (std::vector{false, true}));
}

} // namespace
} // namespace drevan
