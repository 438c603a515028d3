/*
 * Checks a text that alternates between a value and its bonus. The fixture freezes the game clock,
 * puts the animation on a fresh text and steps the engine frame by frame. Tests fill it with
 * SetData, then compare the strings sampled once per second with the expected turns.
 */
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "units/status/change_status_anim.h"

namespace drevan {
namespace {

class ChangeStatusAnimTest : public testing::Test {
protected:
    ChangeStatusAnimTest() {
        // With game time stopped, the turns can advance only on unscaled time, which these tests
        // rely on.
        Clock::SetScale(0);
        text = SceneObject::Create("value")->AddComponent<Text>();
        anim = ChangeStatusAnim::CreateChangeStatusAnim(text);
    }

    /// What the text shows half a second after each second mark, clear of the changes.
    std::vector<std::string> Shown(int seconds) {
        std::vector<std::string> shown;
        engine.StepFrames(30);
        for (int second = 0; second < seconds; ++second) {
            shown.push_back(text->text());
            engine.StepFrames(60);
        }
        return shown;
    }

    // Declared first so that it is built before the two references and destroyed after them.
    Engine engine;
    Ref<Text> text;
    Ref<ChangeStatusAnim> anim;
};

TEST_F(ChangeStatusAnimTest, AValueAndItsBonusTakeTurnsInRealTime) {
    anim->SetData(text, 120, 30, true, false);
    EXPECT_EQ(text->text(), "120");
    // The value for 3 s, the bonus for 3 s, the value for 2 s, each with fades of 0.2 s, and round again.
    EXPECT_EQ(Shown(10),
              (std::vector<std::string>{"120", "120", "120", "+30", "+30", "+30", "+30", "120", "120", "+30"}));
}

TEST_F(ChangeStatusAnimTest, NoBonusAndDisabledOnesStayPut) {
    anim->SetData(text, 120, 0, true, true);
    EXPECT_EQ(Shown(8), std::vector<std::string>(8, "120"));
    EXPECT_NE(text->color(), ChangeStatusAnim::BaseColor(true)) << "a special effect shows in its own colour";

    anim->SetData(text, 120, 30, true, false);
    // Switching the object off and on must not restart the turns once Disable has run.
    anim->Disable();
    text->object().SetActive(false);
    text->object().SetActive(true);
    EXPECT_EQ(Shown(8), std::vector<std::string>(8, "120"));
}

TEST_F(ChangeStatusAnimTest, ABonusEqualToTheValueKeepsShowingTheBonus) {
    anim->SetData(text, 40, 40, false, false);
    const auto shown = Shown(12);
    EXPECT_EQ(shown.front(), "40");
    // Index 4 is the sample at 4.5 s, past the change at 3 s.
    EXPECT_EQ(std::vector(shown.begin() + 4, shown.end()), std::vector<std::string>(8, "+40"))
        << "after the first bonus";
}

} // namespace
} // namespace drevan
