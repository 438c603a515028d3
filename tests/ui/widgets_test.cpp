/*
 * Builds widgets from short layouts, lets the engine run a number of frames and compares what a
 * player would see: texts, slider values, positions, alphas and hits. Make builds a layout and
 * leaves its object and first text in the fixture, where Readings and the checks find them.
 * Callbacks add to a shared count of endings, so a later check in a test includes the earlier
 * ones. Many checks depend on frame counts long enough for a count or fade to finish, and some on
 * too few for the next change.
 */
#include "battle/presentation/effects/tap_effect_manager.h"
#include "engine/device/screen.h"
#include "engine/effects/effect_look.h"
#include "engine/effects/lumo_instance.h"
#include "engine/render/picture_workers.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/glyph_atlas.h"
#include "shell/shared_objects_startup.h"
#include "support/ui_fixture.h"
#include "ui/widgets/alpha_mask_graphic.h"
#include "ui/widgets/alpha_mask_mesh.h"
#include "ui/widgets/anim_controllers.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/drumroll_counter.h"
#include "ui/widgets/layout_helpers.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/loop_button_manager.h"
#include "ui/widgets/pop_area_manager.h"
#include "ui/widgets/rect_best_fit.h"
#include "ui/widgets/set_canvas_bounds.h"
#include "ui/widgets/text_fade_changer.h"
#include "ui/widgets/text_initial_upper.h"
#include "ui/widgets/text_utility.h"

#include <set>

namespace drevan {
namespace {

class Widgets : public UiFixture {
protected:
    // Each call replaces root and text, so both belong to the layout built last. The search takes
    // in inactive objects, since a widget may hide its own text, as a badge at zero does. Where
    // the layout has no text, text is null and Readings must not be used.
    template <class T>
    Ref<T> Make(const std::string& xml) {
        root = Build(xml);
        text = root->GetComponentInTree<Text>(Include::Inactive);
        return root->GetComponentInTree<T>(Include::Inactive);
    }

    /// What the text reads now, and after each change within so many frames.
    std::string Readings(int frames) {
        std::string last = text->text();
        std::string all = last;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            // exchange stores the new text and returns the old one, so last already holds the new
            // reading when it is appended. A text that changes and changes back within one frame
            // goes unseen.
            if (std::exchange(last, text->text()) != text->text()) {
                all += " " + last;
            }
        }
        return all;
    }

    Ref<SceneObject> root;
    Ref<Text> text;
    int endings = 0;
    Callback<void()> onEnd = [this] { ++endings; };
};

TEST_F(Widgets, ACountStepsToItsEndEitherWayAndASkipCallsNothing) {
    const auto counter = Make<AutoCountUp>(R"(<Text><AutoCountUp _countUpNumText="#this"/></Text>)");
    counter->CountStart(0, 10, 3, 0.01f, onEnd, "+{0}", false);
    // The first step is shown by CountStart itself, before a frame has passed, so "+0" is not
    // read. The last step is cut to the end: 9 + 3 would be 12, and 10 is shown.
    EXPECT_EQ(Readings(10), "+3 +6 +9 +10");
    counter->CountStart(10, 0, -3, 0.01f, onEnd, "{0}", false);
    EXPECT_EQ(Readings(10), "7 4 1 0");
    counter->CountStart(5, 9, 0, 0.01f, onEnd, "+{0}", false);
    // A step of 0 could not get from 5 to 9. The count stays at its start, without the plus of the
    // format, and still reports its end, the third one.
    EXPECT_EQ(Readings(10), "5");
    EXPECT_EQ(endings, 3);

    counter->CountStart(0, 100, 1, 0.01f, onEnd, "{0}", false);
    counter->Skip();
    EXPECT_EQ(Readings(10), "100");
    EXPECT_EQ(endings, 3);

    counter->Init("MAX");
    counter->CountStart(0, 10, 3, 0.01f, onEnd, "{0}", false);
    // After Init with a text, a count no longer changes what is shown.
    EXPECT_EQ(Readings(10), "MAX");
}

TEST_F(Widgets, ASliderCountStartedByTheEndOfAnotherCanBeSkipped) {
    const auto counter = Make<AutoCountUp>(R"(<Slider><AutoCountUp _slider="#this"/></Slider>)");
    // Going from 9 by 1 reaches 10 within this call, so the end callback runs at once and starts
    // the second count before the first CountStart has returned. The value of 0.5 below is that
    // second count's first step, with no frame in between. Skip must therefore stop the second
    // count, or it would go on and report its end.
    counter->CountStart(9, 10, 1, 10, 0.01f, [&] { counter->CountStart(0, 40, 0.5f, 50, 0.01f, onEnd); });
    EXPECT_EQ(root->GetComponent<Slider>()->value(), 0.5f);
    counter->Skip();
    engine.StepFrames(100);
    EXPECT_EQ(std::pair(root->GetComponent<Slider>()->value(), endings), std::pair(40.0f, 0));
}

TEST_F(Widgets, ADrumrollFloorsAndAKeptOneCannotBeReplaced) {
    const auto roll = Make<DrumrollCounter>(R"(<Text text="-"><DrumrollCounter/></Text>)");
    roll->SetData(7, 7, 0.5f, "", "", onEnd, true);
    // From 7 to 7 there is nothing to roll, and the text is left as the layout had it.
    EXPECT_EQ(Readings(40), "-");
    roll->SetData(3, 0, 0.5f, "<", ">", onEnd, true);
    roll->SetData(50, 60, 0.5f, false);
    // The value is rounded down, so just below 3 it already reads 2 and "<3>" does not appear. The
    // count to 60 is dropped, because the running one was started with true as its last argument.
    EXPECT_EQ(Readings(40), "- <2> <1> <0>");
    roll->SetDecimalData(0, 2, 0.5f, "", "", onEnd, [](int n) { return fmt::format("0.{}", n); }, false);
    // The kept count has finished by now, so a new one is taken.
    EXPECT_EQ(Readings(40), "<0> 0.0 0.1 0.2");
    // Three counts were given onEnd, but two ends are reported.
    EXPECT_EQ(endings, 2);
}

TEST_F(Widgets, ACountdownReportsZeroAndStartsOverInTheSameFrame) {
    std::vector<int> ticks;
    Make<Countdown>(R"(<Text><Countdown _countText="#this"/></Text>)")
        ->SetData(3, 59, onEnd, [&](int left) { ticks.push_back(left); }, Countdown::ViewMode::Digital);
    // At zero the countdown goes on from 59 within the same frame, so "00:00" is not read between
    // frames, though the tick of 0 is reported. The 200 frames reach past the third second but not
    // the fourth, which would add "00:58".
    EXPECT_EQ(Readings(200), "00:03 00:02 00:01 00:59");
    EXPECT_EQ(ticks, (std::vector{2, 1, 0}));
    EXPECT_EQ(endings, 1);
}

TEST_F(Widgets, ABadgeIsCappedAndHidesAtZero) {
    const auto badge = Make<Badge>("<CountBadge/>");
    // The parameter is auto so that a bool reaches SetData as a bool; as an int, true would read
    // "1" and not "!".
    const auto reading = [&](auto value) {
        badge->SetData(value);
        return text->activeAndEnabled() ? text->text() : "hidden";
    };
    EXPECT_EQ(reading(99), "99");
    EXPECT_EQ(reading(0), "hidden");
    EXPECT_EQ(reading(100), "99+");
    EXPECT_EQ(reading(true), "!");
    EXPECT_EQ(reading(false), "hidden");
}

TEST_F(Widgets, TextsAreSplitByCharacterAndWaitForTheHub) {
    Make<TextInitialUpper>(
        R"(<Panel><TextInitialUpper firstText="#a" secondText="#b"/><Text id="a"/><Text id="b"/></Panel>)")
        ->SetText("夕暮れ");
    // The first character takes three bytes in UTF-8, so a split by bytes would break it.
    EXPECT_EQ(text->text() + "|" + root->child(1)->GetComponent<Text>()->text(), "夕|暮れ");

    Make<LocalizedText>(R"(<Panel><LocalizedText m_LocalizedData.m_LangID="HO_GSA_12"/></Panel>)");
    // The hub is made only after these frames, to show that the widget waits without a key and
    // fills it in once the hub is there.
    engine.StepFrames(3);
    EXPECT_EQ(text->key(), "");
    StartupHubPart::Create();
    engine.Step();
    EXPECT_EQ(text->key(), "HO_GSA_12");
    EXPECT_EQ(TextUtility::GetxNumColorTag(3, "red"), "<color=red>×3</color>");
    EXPECT_EQ(TextUtility::GetxNum(20000), "×20,000");
    EXPECT_EQ(TextUtility::GetxNum(-1234567), "×-1,234,567");
    EXPECT_EQ(TextUtility::GetAxB("Coins", 5000), "Coins ×5,000");
}

TEST_F(Widgets, TextsTakeTurnsWithEitherKindOfFadeAndASingleOneStaysBright) {
    for (
        const std::string fade :
        {R"(_tween="#this"/><AlphaTween from="1" to="0" duration="0.5" onFinished="OnFadeOutCallback"/>)",
         R"(_animation="#this"/><AlphaAnimation _baseAlpha="1" _targetAlpha="0" _onFinishedCallback="OnFadeOutCallback"/>)"}) {
        // The piece in fade completes the open TextFadeChanger tag, closes it and adds the fade as
        // a sibling component whose end calls OnFadeOutCallback.
        const auto changer = Make<TextFadeChanger>(R"(<Text><TextFadeChanger _viweArea="#this" )" + fade + "</Text>");
        changer->SetDate({"a", "b", "c"});
        changer->UpdateText();
        // The third text is replaced before its turn, so the readings show "C" and not "c", then
        // wrap round to "a".
        changer->UpdateData(2, "C");
        EXPECT_EQ(Readings(110), "a b C a") << fade;

        changer->SetDate({"only"});
        changer->UpdateText();
        EXPECT_EQ(Readings(60), "only");
        // With one text there is nothing to change to, so no fade may have dimmed it after 60
        // frames.
        EXPECT_EQ(text->alpha(), 1) << fade;
    }
}

TEST_F(Widgets, AWipeWaitsForItsStartReportsOnceAndGoes) {
    const auto wipe = Make<WipeAnimController>(R"(<Image><WipeAnimController animator="#this"/>
        <Animator enabled="false"><State name="Wipe" length="0.5" onEnd="OnFinish">
          <Call at="0.1" handler="OnStart"/><Call at="0.2" handler="OnStart"/>
        </State></Animator></Image>)");
    wipe->SetAnimStartCallBack(onEnd);
    // The start adds 1 and the finish 10, so the sum tells them apart: 11 is one of each, although
    // the layout calls OnStart twice.
    wipe->SetAnimFinichCallBack([this] { endings += 10; });
    engine.StepFrames(40);
    // The 40 frames outlast the 0.5 seconds of the wipe, so a wipe that ran by itself would have
    // been counted.
    EXPECT_EQ(endings, 0);
    wipe->StartAnim();
    engine.StepFrames(40);
    EXPECT_EQ(endings, 11);
    // The wipe has destroyed its object, which a Ref shows by testing false.
    EXPECT_FALSE(root);
}

TEST_F(Widgets, OnlyReservedMarkersShow) {
    const auto markers = Make<PopAreaManager>(
        R"(<Panel><PopAreaManager point="#m*"/><Repeat count="2"><Image id="m$i" size="10"/></Repeat></Panel>)");
    // The layout has the markers m0 and m1, so -1 and 2 lie on either side of the range and must
    // be ignored without harm to marker 1.
    for (const int index : {-1, 1, 2}) {
        markers->ReservePointActive(index, true);
        markers->SetPointPosition(index, 5, 6);
    }
    markers->On();
    EXPECT_FALSE(root->child(0)->GetComponent<Image>()->enabled());
    EXPECT_TRUE(root->child(1)->GetComponent<Image>()->enabled());
    EXPECT_EQ(root->child(1)->localPosition(), Vec3(5, 6, 0));
}

TEST_F(Widgets, TheCanvasBandFollowsTheModeAndTheScreen) {
    using enum SetCanvasBounds::RenderMode;
    struct Case {
        SetCanvasBounds::RenderMode mode;
        int width, height;
        Rect area;
    };
    // One component goes through the cases in turn, so a change of mode or screen must also undo
    // what the case before it set.
    const auto bounds = SetCanvasBounds::AddComponent(canvas->object(), Fixed);
    bounds->panel = Build("<Panel/>")->rect();
    for (const Case& c : {Case{Fixed, 1080, 1920, {0, 0, 1080, 1920}},
                          {Fixed, 1080, 2340, {0, 120, 1080, 1921}},
                          {Fixed, 1536, 2048, {0, 0, 1535, 2048}},
                          {Stretch, 1080, 2500, {0, 0, 1080, 2500}},
                          {StretchSafeArea, 1080, 2400, {0, 0, 1080, 2160}}}) {
        bounds->renderMode = c.mode;
        Screen::SetSize(c.width, c.height);
        engine.Step();
        EXPECT_EQ(bounds->GetSafeArea(), c.area) << c.height;
        // The panel is measured on the screen after scaling, hence the tolerance of a few pixels.
        EXPECT_NEAR(ScreenBounds(bounds->panel->object()).height, c.area.height, 6) << c.height;
    }

    Screen::SetSize(750, 1334);
    engine.Step();
    bounds->ApplySafeArea({0, 0, 750, 1200.5f});
    // A safe area shorter than the screen's 1334 pixels raises the reference height to 1468 and
    // leaves the width at 750.
    EXPECT_EQ(canvas->GetComponent<ScreenScaler>()->referenceSize(), Vec2(750, 1468));
}

TEST_F(Widgets, BestFitLowersTheSizeOnlyAsNeededAndNotBelowItsLeast) {
    text = AddText(canvas, {0, 0, 300, 80}, "Dusk");
    const RectBestFit fit(40, 12);
    fit.Populate(*text);
    EXPECT_EQ(text->fontSize(), 40);
    text->SetText("Dusk falls over the harbour and its wards");
    fit.Populate(*text);
    EXPECT_GT(text->fontSize(), 12);
    EXPECT_LE(text->PreferredHeight(), 80);
    text->SetText(std::string(900, 'm'));
    fit.Populate(*text);
    // So much text does not fit even at 12, and the size stays there though the text overflows.
    EXPECT_EQ(text->fontSize(), 12);
}

TEST_F(Widgets, FadedBordersKeepTheirHeightOnScreen) {
    GlyphAtlas atlas;
    // Down the diagonal of the grid: position and alpha.
    const auto diagonal = [&](Graphic& graphic) {
        const UiMesh& mesh = graphic.MeshFor(1, atlas);
        std::string all;
        // The grid has four by four vertices in rows, so a step of 5 goes one row down and one
        // column along: 0, 5, 10 and 15.
        for (size_t i = 0; i < mesh.vertices.size(); i += 5) {
            const UiVertex& v = mesh.vertices[i];
            all += fmt::format("{},{}:{} ", v.position.x, v.position.y, RoundToInt(v.color.a * 255));
        }
        return all;
    };
    const auto portrait = Add<AlphaMaskGraphic>(canvas, {});
    // Without a texture there is no mesh.
    EXPECT_EQ(diagonal(*portrait), "");
    portrait->SetTexture(std::make_shared<Texture>(256, 256));
    EXPECT_EQ(diagonal(*portrait), "-128,128:0 -80,80:255 80,-80:255 128,-128:0 ");
    portrait->SetSize(256, 512);
    portrait->SetAlpha(0.5f);
    // The border is 128 - 80 = 48 units above. At twice the height the mesh keeps its 256 units
    // and is stretched, so its border shrinks to 128 - 104 = 24 units, which are again 48 on the
    // screen. The sides are not stretched and stay at 80.
    EXPECT_EQ(diagonal(*portrait), "-128,128:0 -80,104:127 80,-104:127 128,-128:0 ");
    portrait->SetScale(Vec3(0));
    // A height of zero would ask for an endless border. It is held to half the mesh, so the inner
    // rows meet at 0.
    EXPECT_EQ(diagonal(*portrait), "-128,128:0 -80,0:127 80,0:127 128,-128:0 ");

    const auto band = Make<AlphaMaskMesh>(R"(<Panel><AlphaMaskMesh m_BodySize="200 100" m_AlphaMaskSize="20"
                                               m_IsAlphaMaskTop="true" m_IsAlphaMaskBottom="true"/></Panel>)");
    // The fade lies outside the body: 100 / 2 = 50 is still opaque, and 50 + 20 = 70 is clear.
    // With no fade at the sides, the outer and inner columns fall together at 100.
    EXPECT_EQ(diagonal(*band), "-100,70:0 -100,50:255 100,-50:255 100,-70:0 ");
}

TEST_F(Widgets, ACircleButtonIsHitOnlyInsideItsRadius) {
    const auto button = AddHittable<CircleButton>(canvas, {0, 0, 200, 200});
    button->object().AddComponent<CircleButtonRadius>();
    button->onClick.Add(onEnd);
    // The rectangle's centre is (100, 100), so this tap is exactly 50 away and misses, though well
    // inside the rectangle; at 49.9 it hits.
    Tap({150, 100});
    EXPECT_EQ(endings, 0);
    Tap({149.9f, 100});
    EXPECT_EQ(endings, 1);
}

TEST_F(Widgets, HelpersSnapAndScaleTheirRectangle) {
    Make<UIFix>(R"(<Panel size="300.7 20.5" pos="10.6 -3.4"><UIFix/><Scaler/><SizeHint preferredWidth="600"/></Panel>)")
        ->Fix();
    // The scale is worked out in the frame after Fix has cut the width from 300.7 to 300, which
    // gives exactly 300 / 600 = 0.5. Positions are cut towards zero: -3.4 becomes -3, not -4.
    engine.Step();
    EXPECT_EQ(root->rect()->anchoredPosition(), Vec2(10, -3));
    EXPECT_EQ(root->localScale(), Vec3(0.5f, 0.5f, 1));

    Make<UIFix>(R"(<Panel inset="1.5 2.5 3.5 4.5"><UIFix/></Panel>)")->Fix();
    // The insets run top, right, bottom, left, and each is cut to a whole number: left 4 and
    // bottom 3 make the lower corner, right -2 and top -1 the upper one.
    EXPECT_EQ(Vec4(root->rect()->offsetMin(), root->rect()->offsetMax()), Vec4(4, 3, -2, -1));
}

TEST_F(Widgets, TheCarouselSettlesOnAQuarterTurnWithItsBackButtonLocked) {
    const auto carousel = Make<LoopButtonManager>(R"(<Image><LoopButtonManager _buttons="#b*" _buttonRect="#b*"/>
        <Repeat count="4"><Button id="b$i" size="80"><HomeTopButton button="#this"/></Button></Repeat></Image>)");
    carousel->OnClickLeftButton();
    engine.StepFrames(60);
    EXPECT_NEAR(carousel->angle(), 91.5, 1.5);
    EXPECT_EQ(root->child(3)->name(), "b0");
    EXPECT_FALSE(root->FindChild("b2")->GetComponent<Button>()->interactable());

    // A drag of 100 pixels is too short and falls back to the same quarter, while 200 pixels carry
    // on to the next.
    for (const auto [pixels, rest] : {std::pair(-100, 91.5), {-200, 181.5}}) {
        Drag({600, 200}, {pixels, 0});
        engine.StepFrames(60);
        EXPECT_NEAR(carousel->angle(), rest, 1.5) << pixels;
    }
}

TEST_F(Widgets, TheTapEffectIsPlacedWhereATouchBeginsWhileItsCameraIsOn) {
    StartupHubPart::Create();
    const Ref<UiRect> anchor = TapEffectManager::Instance().object().FindInTree("anchor")->rect();
    Drag({387, 767}, {100, 0});
    EXPECT_NEAR(glm::distance(anchor->anchoredPosition(), Vec2(0, 100)), 0, 0.01);

    TapEffectManager::Instance().DispCamera(false);
    Press({10, 10});
    TapEffectManager::Instance().DispCamera(true);
    engine.StepFrames(3);
    // The touch at (10, 10) came while the camera was off. It is neither followed nor made up for
    // later, so the anchor keeps its height from the drag.
    EXPECT_NEAR(anchor->anchoredPosition().y, 100, 0.01);
}

TEST_F(Widgets, TheTapEffectsPicturesWaitToBeSentBeforeTheFirstTapAndAfterEverySceneChange) {
    StartupHubPart::Create();
    const auto waiting = [] {
        std::set<const Texture*> found;
        PreparedTextures::Shared().ForEachWaiting([&](const Texture& texture) { found.insert(&texture); });
        return found;
    };
    const auto sendAll = [] {
        PictureWorkers::Drain();
        // The clock stands at 0, so the time allowed does not run out and the whole queue goes. It
        // has to be emptied here, or the check after the scene change could find pictures left
        // from the start.
        PreparedTextures::Shared().Send(1e9, [](const Texture&) {}, [] { return 0.0; });
    };
    engine.Step();
    const std::set<const Texture*> ahead = waiting();
    sendAll();

    Press({387, 767});
    const auto effects = Scenes::FindComponents<LumoInstance>();
    ASSERT_FALSE(effects.empty());
    std::set<const Texture*> drawn;
    for (const auto& effect : effects) {
        for (const Emission& emission : effect->emissions()) {
            if (emission.emitter->sprite) {
                drawn.insert(emission.emitter->sprite->texture.get());
            }
        }
    }
    // An empty set is included in every other, so without this the checks below would prove
    // nothing.
    ASSERT_FALSE(drawn.empty());
    // includes needs both ranges sorted alike, which two sets of the same pointers are.
    EXPECT_TRUE(std::ranges::includes(ahead, drawn)) << "before the first tap";

    Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
    engine.Step();
    EXPECT_TRUE(std::ranges::includes(waiting(), drawn)) << "after a scene change";
}

} // namespace
} // namespace drevan
