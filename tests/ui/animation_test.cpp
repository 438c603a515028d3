/*
 * Checks UI animations and tweens by building small scenes from markup, stepping the engine frame
 * by frame and reading the values back. SetData hands an animation its callback or, for
 * AllAlphaAnimation, the alpha to apply at once. Animations run after Play or isStartAnimation,
 * while the tweens run without a call and get kSettle frames to finish.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_effects.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/color_animations.h"
#include "ui/animation/color_extensions.h"
#include "ui/animation/float_tweens.h"
#include "ui/animation/placement_animations.h"
#include "ui/screen_fixture.h"

namespace drevan {
namespace {

using Process = UIAnimation::AnimProcess;
using UiAnimations = ScreenFixture;

TEST_F(UiAnimations, ARunCallsBackBeforeItsLastWriteAndAgainWhenUnpaused) {
    const auto fade = Make<AlphaAnimation>(R"(<Image><AlphaAnimation animationTime="0.09"/></Image>)");
    const auto image = fade->GetComponent<Image>();
    std::vector<float> alphas;
    fade->SetData([&] { alphas.push_back(image->alpha()); });
    fade->Play(false);
    engine.StepFrames(10);
    // At sixty frames a second 0.09 seconds last 5.4 frames, so the sixth step ends the run. The
    // callback comes before that step's write and still sees the fifth step's alpha, 5 / 5.4 or
    // about 0.926; the four steps left add no second call.
    EXPECT_THAT(alphas, testing::ElementsAre(testing::FloatNear(5 / 5.4f, 1e-4f)));
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_EQ(fade->Process(), Process::PlayEnd);

    fade->Pause(false);
    engine.Step();
    EXPECT_EQ(alphas.size(), 2);
}

TEST_F(UiAnimations, RepeatingModesWrapOrTurnAndNeverCallBack) {
    struct Case {
        const char* mode;
        float atTheEnd;
        Process process;
    };
    // Six steps pass the end of the 5.4-frame run once: Loop is back at its base of 10 and still
    // plays forward, while PingPong stands at its target of 30 and has turned. The height of 5
    // stays, as only the width is animated.
    for (const auto& [mode, atTheEnd, process] :
         {Case{"Loop", 10, Process::Play}, {"PingPong", 30, Process::Reverse}}) {
        const auto size = Make<SizeXAnimation>(
            R"(<Panel size="5"><SizeXAnimation baseSizeX="10" targetSizeX="30" animationTime="0.09"
                isStartAnimation="true" mode=")" +
            std::string(mode) + R"("/></Panel>)");
        size->SetData([] { ADD_FAILURE(); });
        engine.StepFrames(6);
        EXPECT_EQ(size->rectTransform()->sizeDelta(), Vec2(atTheEnd, 5)) << mode;
        EXPECT_EQ(size->Process(), process) << mode;
    }
}

TEST_F(UiAnimations, ARunOfNoLengthMayDestroyItsObject) {
    const auto move = Make<PositionAnimation>(R"(<Panel><PositionAnimation animationTime="0"/></Panel>)");
    // The callback destroys the object that the animation sits on, so the run must not touch it
    // after calling back. The reference then tests false.
    move->SetData([move] { DestroyNow(move->object()); });
    move->Play(true);
    engine.Step();
    EXPECT_FALSE(move);
}

TEST_F(UiAnimations, AllAlphaSparesExceptionsAndFindsNewGraphicsOnlyAfterAReset) {
    const auto fade = Make<AllAlphaAnimation>(R"(
        <Panel><AllAlphaAnimation exceptionList="#a #b"/>
          <Image id="a"><Icon name="icon" icon="star"/></Image><Image id="b"/><Text name="late" active="false"/>
        </Panel>)");
    const auto alphaOf = [&](const char* name) { return Part(fade, name)->GetComponent<Graphic>()->alpha(); };
    fade->SetData(0.5f);
    fade->object().FindChild("late")->SetActive(true);
    fade->SetData(0.25f);
    // An exception covers the named object alone: "icon" fades although its parent "a" is spared.
    // "late" was inactive when the first SetData gathered the graphics, so it keeps its 1 even
    // once active, until ResetBase has them gathered again.
    EXPECT_THAT((std::array{alphaOf("a"), alphaOf("b"), alphaOf("icon"), alphaOf("late")}),
                testing::ElementsAre(1, 1, 0.25f, 1));
    fade->ResetBase();
    fade->FlashAnim(false);
    EXPECT_EQ(alphaOf("late"), 0);
}

TEST_F(UiAnimations, AllAlphaOnAGroupLeavesClearGraphicsClear) {
    const auto fade =
        Make<AllAlphaAnimation>(R"(<Group><AllAlphaAnimation/><Image name="area" color="clear"/></Group>)");
    fade->SetData(0.5f);
    // With a canvas group on the object the fade goes to the group's alpha, and the image inside
    // keeps its own 0; writing 0.5 to it would make a clear area visible.
    EXPECT_EQ(fade->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_EQ(Part(fade, "area")->GetComponent<Image>()->alpha(), 0);
}

TEST_F(UiAnimations, AxisTweensMoveOneCoordinateEach) {
    const auto x = Make<TweenPositionX>(R"(
        <Panel size="10" anchor="top-left" pos="0 -7"><TweenPositionX from="0" to="40" duration="0.1"/></Panel>)");
    // This object has no markup and the tween keeps its default values, which end at 1; the local
    // position's other two coordinates must survive.
    const auto y = SceneObject::Create("Plain")->AddComponent<TweenPositionY>();
    y->object().SetLocalPosition({3, 0, 5});
    engine.StepFrames(kSettle);
    EXPECT_EQ(x->object().rect()->anchoredPosition(), Vec2(40, -7));
    EXPECT_EQ(y->object().localPosition(), Vec3(3, 1, 5));
}

TEST_F(UiAnimations, AShadowTweenFadesTheEffectsAndNotTheText) {
    const auto tween = Make<TweenAlphaShadow>(R"(
        <Panel><TweenAlphaShadow from="1" to="0" includeChildren="true"/><Text name="text"><Outline/></Text></Panel>)");
    engine.StepFrames(kSettle);
    // The tween sits on the panel and reaches the outline through includeChildren; the text beside
    // that outline keeps its full alpha.
    EXPECT_EQ(Part(tween, "text")->GetComponent<Outline>()->color.a, 0);
    EXPECT_EQ(Part(tween, "text")->GetComponent<Text>()->alpha(), 1);
}

TEST(ColorExtensions, BytesAreTruncated) {
    // Half of 255 is 127.5, which truncates to 127 where rounding would give 128.
    const ByteColor bytes = ColorExtensions::ToColor32({1, 0.5f, 0, 1});
    EXPECT_THAT((std::array{bytes.r, bytes.g, bytes.b, bytes.a}), testing::ElementsAre(255, 127, 0, 255));
}

} // namespace
} // namespace drevan
