/*
 * Checks how the battle picture is sized, faded, cropped and lit on its way to the window. The
 * layout tests build small scenes from markup, change the screen size, step the engine and compare
 * sizes and angles with worked values. The effect tests capture the window or read a target back,
 * and several draw the same scene twice, once by the component and once by a plainer route, to
 * hold the two alike within rounding. The last tests call BloomedCells and BlurredCells directly
 * and check each pixel against the rule the cells must meet.
 */
#include "battle/presentation/effects/battle_effect_camera.h"
#include "battle/presentation/effects/lumo_camera_offscreen.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "battle/presentation/effects/render_small.h"
#include "battle/presentation/effects/screen_effect.h"
#include "engine/render/drawing_test.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "support/ui_fixture.h"
#include "ui/animation/state_animation.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

struct FieldScreen : UiFixture {
    // The screen size is shared by the whole process, so a test that changes it must not leave it
    // changed for the next one.
    ~FieldScreen() override { Screen::SetSize(750, 1334); }
};

TEST_F(FieldScreen, FadesAndCropsRunOverFixedSteps) {
    const auto root =
        Build(R"(<Clip id="mask" size="750 1624"><ScreenEffect rectMaskScreen="#mask" rawImageScreen="#image"/>
                               <RawImage id="image" size="750 1624"/></Clip>)");
    ScreenEffect& effect = *root->GetComponent<ScreenEffect>();
    const RawImage& image = *root->GetComponentInTree<RawImage>();
    const auto fade = [&] { return image.material()->number("_LerpValue"); };

    effect.SetFadeEasing(kWhite, Curve::Linear(0, 0, 1, 1), 10);
    // Set second, yet run first: after one step the value is 1 - 1/4 = 0.75. Its four steps use up
    // four of the first six, and the curve, two steps into its ten, then gives 0.2.
    effect.SetFadeEasing(kBlack, 1, 0, EasingType::Linear, 4);
    effect.SetRectMaskEasing(ScreenEffect::FullOpenRect, ScreenEffect::CinemaScopeRect, EasingType::CubicIn, 4);
    engine.Step();
    EXPECT_FLOAT_EQ(fade(), 0.75f);
    engine.StepFrames(5);
    EXPECT_FLOAT_EQ(fade(), 0.2f) << "the curve has waited for the other fade";
    // The crop does not wait for the fades: its four steps are over by the sixth, and the mask has
    // the wide-screen height.
    EXPECT_EQ(root->rect()->size(), Vec2(750, 1055));

    effect.SetFade(kBlack, 0.5f);
    effect.SetRectMask(ScreenEffect::FullCloseRect);
    engine.Step();
    EXPECT_EQ(fade(), 0.5f);
    // A fully closed crop leaves nothing to see, so the image is switched off rather than drawn.
    EXPECT_FALSE(image.enabled());
}

TEST_F(FieldScreen, ATallScreenWidensTheViewAndShrinksEffects) {
    Screen::SetSize(1080, 2400);
    const auto root = Build(R"(<RawImage><Camera/><ScreenScaler/>
                               <RenderSmall cameraRender="#this" rawImageScreen="#this" canvasScaler="#this"/></RawImage>)");
    const auto small = root->GetComponent<RenderSmall>();
    engine.Step();
    // The height-to-width ratio grows from 1334/750 to 2400/1080, by a factor of 1.249. The
    // tangent of half the angle grows by the same factor, which turns 60 degrees into 71.6 and
    // keeps the width of the view.
    EXPECT_NEAR(small->cameraRender->fieldOfView, 71.6f, 0.05f);
    // The layout stays 750 wide, so its height is 750 * 2400 / 1080 = 1666.7.
    EXPECT_NEAR(root->rect()->height(), 1666.7f, 0.1f);
    // The width follows the screen's shape and is cut to a whole number: 1024 * 1080 / 2400 =
    // 460.8 becomes 460.
    EXPECT_EQ(small->cameraRender->target->size(), Vec2(460, 1024));
    // Shrinking uses the inverse of the same factor, 1 / 1.249 = 0.8004, while Expand does not go
    // below 1 on a screen this tall.
    EXPECT_NEAR(LumoClampScreen::Clamp(Rect{0, 0, 750, 1}, LumoClampScreen::Shrink), 0.8004f, 1e-4f);
    EXPECT_EQ(LumoClampScreen::Clamp(Rect{0, 0, 750, 1}, LumoClampScreen::Expand), 1);

    small->targetHeight = 512;
    engine.Step();
    EXPECT_EQ(small->rawImageScreen->texture()->height(), 512);
    // A new target height changes only the resolution; the angle must not be widened a second time
    // from its widened value.
    EXPECT_NEAR(small->cameraRender->fieldOfView, 71.6f, 0.05f);
}

TEST_F(FieldScreen, ALayerSelectorDrawsTheFightsLayersThenThoseOfItsMenus) {
    const auto root = Build(R"(<Object><Camera/><LumoCamera/>
                               <LumoLayerBattle DrawLayersBattle="5 6" DrawLayersSystem="8"/></Object>)");
    using Attr = LumoLayerBattle::LayerAttr;
    using enum eDrawLayer;
    // The markup counts layers from 0 and the enumerators from 1, so "5 6" means _06 and _07, and
    // "8" means _09. All lists the battle's layers first, which also fixes the order of drawing.
    for (const auto& [attr, drawn] : {std::pair{Attr::All, std::vector{_06, _07, _09}},
                                      {Attr::Battle, {_06, _07}},
                                      {Attr::System, {_09}},
                                      {Attr::None, {}}}) {
        root->GetComponent<LumoLayerBattle>()->SetDisp(attr);
        EXPECT_EQ(root->GetComponent<LumoCamera>()->DrawLayerTable, drawn) << int(attr);
    }
}

TEST_F(FieldScreen, TheTargetIsNeverTallerThanTheScreen) {
    const auto root = Build(R"(<RawImage><Camera/><ScreenScaler/>
                               <RenderSmall cameraRender="#this" rawImageScreen="#this" canvasScaler="#this"
                                   targetHeight="2048"/></RawImage>)");
    const auto small = root->GetComponent<RenderSmall>();
    engine.Step();
    // The 2048 asked for is held to the 1334 rows of the screen, so no texels are spent that could
    // not be shown.
    EXPECT_EQ(small->cameraRender->target->size(), Vec2(750, 1334));
    EXPECT_NEAR(root->rect()->height(), 1334, 0.1f);

    Screen::SetSize(1080, 2400);
    engine.Step();
    // On the taller screen the request fits as it is, and the width is 2048 * 1080 / 2400 = 921.6,
    // cut to 921.
    EXPECT_EQ(small->cameraRender->target->size(), Vec2(921, 2048));
}

TEST_F(FieldScreen, TheFieldAndItsCropFollowTheWindowBothWays) {
    // As the battle lays it out: the crop holds the picture, and is cut to it when the battle opens.
    Screen::SetSize(450, 800);
    const auto root = Build(R"(<Object><Camera id="camera" fieldOfView="30"/><ScreenScaler id="scaler"/>
                               <RenderSmall cameraRender="#camera" rawImageScreen="#picture" canvasScaler="#scaler"/>
                               <ScreenEffect rectMaskScreen="#crop" rawImageScreen="#picture"/>
                               <Clip id="crop" size="1624"><RawImage id="picture" size="750 1334"/></Clip></Object>)");
    const auto small = root->GetComponentInTree<RenderSmall>();
    engine.Step();
    // The crop takes its size from the picture, so a step must have laid the picture out before
    // this call.
    root->GetComponent<ScreenEffect>()->SetRectMaskDirect(ScreenEffect::FullOpenRect);
    const UiRect& crop = *root->GetComponentInTree<ClipRect>()->object().rect();
    const UiRect& picture = *small->rawImageScreen->object().rect();

    // Narrower than the picture's own shape, wider, then back: each time the field fills the screen.
    for (const auto [width, imageWidth, fieldOfView] :
         {std::tuple{450, 750.4f, 30.0f}, {400, 750, 33.53f}, {600, 1000.5f, 30}, {450, 750.4f, 30}}) {
        Screen::SetSize(width, 800);
        engine.Step();
        // On a screen wider than 750 to 1334 the height is kept and the width grows: 1334 * 600 /
        // 800 = 1000.5. On a narrower one the width stays 750 and the angle opens instead, from 30
        // to 33.53 degrees at 400 by 800.
        EXPECT_NEAR(picture.width(), imageWidth, 0.1f) << width;
        // The crop was set once, before the loop, so it has to follow each new picture size by
        // itself.
        EXPECT_EQ(crop.size(), picture.size()) << width;
        EXPECT_NEAR(small->cameraRender->fieldOfView, fieldOfView, 0.05f) << width;
        EXPECT_EQ(small->cameraRender->target->size(), Vec2(width, 800)) << width;
    }
}

TEST(StateAnimation, RunsItsPhasesInRealTimeAndRepeats) {
    Engine engine;
    // With the clock's scale at 0, scaled time stands still, so the phases can advance only by
    // real time.
    Clock::SetScale(0);
    const auto animation = SceneObject::Create("value")->AddComponent<StateAnimation>();
    std::vector<float> values;
    int cycles = 0;
    animation->SetData(0, nullptr, [&] { ++cycles; });
    // A duration of 0 completes inside the call itself, without a step of the engine.
    EXPECT_EQ(cycles, 1);

    animation->SetData(0.5f, 0, 0, 0.2f, [&](float value) { values.push_back(value); }, [&] { ++cycles; });
    // At sixty frames a second, 30 frames are the half second of waiting, and the 0.2 seconds of
    // falling values take 12 more. A cycle is thus 42 frames: the first ends before frame 45, the
    // second at 84, before frame 95, and a third would need 126.
    engine.StepFrames(30);
    EXPECT_TRUE(values.empty());
    engine.StepFrames(15);
    EXPECT_TRUE(std::ranges::is_sorted(values, std::greater()) && values.at(0) > 0.9f && values.back() == 0);
    EXPECT_EQ(cycles, 2);
    engine.StepFrames(50);
    EXPECT_EQ(cycles, 3);
}

using EffectCameras = DrawingTest;

TEST_F(EffectCameras, EachKindPutsTheSceneAndItsEffectsOnScreen) {
    const auto look = std::make_shared<EffectLook>();
    Emitter& emitter = look->emitters.emplace_back();
    emitter.sprite = std::make_shared<Sprite>();
    emitter.sprite->texture = Texture::White();
    emitter.at = {0, 2, 0};
    emitter.color = kGreen;
    // The curve is level at 1, so the particle keeps its full colour and can be matched closely at
    // whatever moment the picture is taken.
    emitter.fade = Curve::Linear(0, 1, 1, 1);
    SceneObject::Create("effect")->AddComponent<LumoInstance>()->SetLook(look);
    AddSquare({0, -2, 0}, 1, kBlue);

    for (const char* kind : {"LumoCamera", "LumoCameraEx", "LumoCameraRT", "BattleEffectCamera"}) {
        SceneObject& camera = AddCamera()->object();
        camera.AddComponent(*Schema::Find(kind));
        engine.Step();
        const Picture picture = window.Capture();
        // The 60 by 80 window shows ten pixels to a unit with rows counted from the bottom, so a
        // height of 2 lands in row 40 + 20 = 60 and a height of -2 in row 20.
        EXPECT_TRUE(Shows(picture, 30, 60, kGreen, 0.1f)) << kind;
        EXPECT_TRUE(Shows(picture, 30, 20, kBlue, 0.1f)) << kind;
        // The camera must be gone before the next kind is tried, or its picture could stand in for
        // the new one's.
        DestroyNow(camera);
    }
}

TEST_F(EffectCameras, TheBloomInTheTargetItselfLooksAsTheBloomOverACopy) {
    // Bright enough to bloom, with dark around it to take the glow.
    AddSquare({0, 0, 0}, 2, kWhite);
    AddSquare({-2, 2, 0}, 1, Color{0.9f, 0.8f, 0.2f, 1});
    const Ref<Camera> camera = AddCamera();
    camera->target = std::make_shared<RenderTexture>(60, 80, 24);
    // The cameras draw into a target of their own, so the window shows nothing of the scene until
    // this overlay lays that target over it.
    Overlay([&](Painter& painter) { Fill(painter, kWhole, kWhite, {.texture = camera->target.get()}); });
    const auto inPlace = camera->object().AddComponent<BattleEffectCamera>();
    const Picture merged = window.Capture();
    // The first component must be off before the second picture, or the bloom would be applied
    // twice.
    inPlace->SetEnabled(false);
    const auto overACopy = camera->object().AddComponent<IngameBloom>();
    // Strength and size are taken over from the first component, so that only the way of drawing
    // differs between the two pictures.
    overACopy->m_Intensity = inPlace->BloomIntensity;
    overACopy->m_BlurSize = inPlace->BloomSize;
    const Picture separate = window.Capture();

    // The white square is 2 units wide and ends at row 50. Row 52 lies just outside it and has to
    // be brighter than row 70, far into the dark; without a visible glow the comparison below
    // would prove little.
    EXPECT_GT(separate.At(30, 52).r, separate.At(30, 70).r + 0.05f) << "the glow reaches beyond the square";
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Color one = merged.At(x, y), other = separate.At(x, y);
            const Vec3 difference = glm::abs(Vec3(one.r, one.g, one.b) - Vec3(other.r, other.g, other.b));
            // A channel may be off by one step of its 255, as rounding can make it, but not by
            // two.
            ASSERT_LE(std::max({difference.x, difference.y, difference.z}), 1.5f / 255) << x << ", " << y;
        }
    }
}

TEST_F(EffectCameras, TheBlursRunOnlyNearBrightTexelsYetTheBloomIsTheWholeBlurs) {
    // Two small bright squares far apart on black, so that most of the blur buffers stay black.
    AddSquare({-2, -2.5f, 0}, 0.6f, kWhite);
    AddSquare({1.5f, 2, 0}, 0.4f, Color{0.9f, 0.8f, 0.2f, 1});
    const Ref<Camera> camera = AddCamera();
    camera->target = std::make_shared<RenderTexture>(240, 320, 24);
    const auto bloom = camera->object().AddComponent<BattleEffectCamera>();
    // With `whole`, the bloom of the plain picture by the shader's passes over the whole of each buffer.
    bool whole = false;
    Picture seen;
    // The overlay runs within each capture and leaves its result in seen. It reads the captured
    // flag anew each time, so one overlay serves for both pictures.
    Overlay([&](Painter& painter) {
        if (!whole) {
            seen = painter.ReadPixels(camera->target.get());
            return;
        }
        Material material("Hidden/IngameBloom");
        material.Set("_Parameter", Vec4(bloom->BloomSize * 0.5f, 0, 0, bloom->BloomIntensity));
        const auto first = RenderTexture::Temporary(60, 80);
        const auto second = RenderTexture::Temporary(60, 80);
        const auto bloomed = RenderTexture::Temporary(240, 320);
        // The reduction to a quarter reads between texels, so the filter has to be set before the
        // first blit.
        camera->target->filter = TextureFilter::Bilinear;
        painter.Blit(*camera->target, first.get(), &material, 1);
        // The two blur passes go to the second buffer and back, since a blit cannot read the
        // texture it is writing. The result ends in the first one, which is therefore the one
        // bound as _Bloom for the last pass.
        painter.Blit(*first, second.get(), &material, 2);
        painter.Blit(*second, first.get(), &material, 3);
        material.Set("_Bloom", first);
        painter.Blit(*camera->target, bloomed.get(), &material, 0);
        seen = painter.ReadPixels(bloomed.get());
        // Drawing returns to the window, so that nothing after this overlay lands in a temporary
        // texture.
        painter.SetTarget(nullptr);
    });
    // The battle's own size, whose nearer reads fall on texels, and sizes whose reads all fall between two.
    for (const float size : {4.0f, 1.0f, 3.0f, 7.5f}) {
        SCOPED_TRACE(size);
        bloom->BloomSize = size;
        bloom->EnableBloom = true;
        whole = false;
        window.Capture();
        // The picture is copied out here because the next capture overwrites seen.
        const Picture inCells = seen;
        // The component now leaves its target unbloomed, which gives the passes above the plain
        // picture to start from.
        bloom->EnableBloom = false;
        whole = true;
        window.Capture();

        if (size == 4) {
            // Here a unit is 40 pixels. The lower square is centred on row 60 and reaches 12 rows
            // up, to 72, so row 80 can be lit only by the glow.
            EXPECT_GT(seen.At(40, 80).r, 0.02f) << "the glow reaches beyond the square";
        }
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const Color one = inCells.At(x, y), other = seen.At(x, y);
                const Vec3 difference = glm::abs(Vec3(one.r, one.g, one.b) - Vec3(other.r, other.g, other.b));
                ASSERT_LE(std::max({difference.x, difference.y, difference.z}), 1.5f / 255) << x << ", " << y;
            }
        }
    }
}

TEST_F(EffectCameras, ARippleBendsTheSamePictureWhenOnlyWhatItReadsIsCopied) {
    // Four colours meet under the ripple, so that a copy stale or out of place where it reads would show.
    AddSquare({-2, 2, 0}, 4, kRed);
    AddSquare({2, 2, 0}, 4, Color{0, 0, 1, 1});
    AddSquare({-2, -2, 0}, 4, Color{0, 1, 0, 1});
    AddSquare({2, -2, 0}, 4, Color{1, 1, 0, 1});
    const auto look = std::make_shared<EffectLook>();
    Emitter& emitter = look->emitters.emplace_back();
    emitter.kind = Emitter::Kind::Ripple;
    emitter.life = {60, 60};
    emitter.size = {3, 3};
    emitter.fade = Curve::Linear(0, 1, 1, 1);
    const auto ripple = SceneObject::Create("ripple")->AddComponent<LumoInstance>();
    ripple->SetLook(look);
    // Off the centre on purpose: 3 units wide, the ripple covers -0.5 to 2.5 across and -0.6 to
    // 2.4 up. It touches all four colours, but unevenly, so a copy mirrored or shifted would give
    // other colours.
    ripple->object().SetPosition({1, 0.9f, 0});

    // Upside down, the copy is too, so that the ripple still bends what lies under it.
    for (const auto [rowsFromTop, reversed] : {std::pair{false, false}, {true, false}, {false, true}}) {
        const Ref<Camera> camera = AddCamera();
        camera->target = std::make_shared<RenderTexture>(120, 160, 24);
        camera->target->shownOnWindow = rowsFromTop;
        const auto effects = camera->object().AddComponent<BattleEffectCamera>();
        // Without bloom, the ripple is the only thing that alters the four squares.
        effects->EnableBloom = false;
        effects->ReverseH = reversed;
        // Without the component: the picture copied whole, as the ripple's copy was made before.
        bool whole = false;
        Picture seen;
        const auto sketch = Overlay([&](Painter& painter) {
            if (whole) {
                const auto copy = RenderTexture::Temporary(60, 80);
                const Material flipped("Hidden/CopyFlipped");
                painter.Blit(*camera->target, copy.get(), reversed ? &flipped : nullptr);
                // The blit has left the copy as the target, and the ripple must be drawn into the
                // camera's picture while it reads that copy.
                painter.SetTarget(camera->target.get());
                LumoSystem::RenderingAll(painter, *camera, 1 << 3,
                                         {.frameCopy = copy.get(), .verticalReverse = reversed});
            }
            seen = painter.ReadPixels(camera->target.get());
            painter.SetTarget(nullptr);
        });
        window.Capture();
        const Picture inPart = seen;
        // From here on the overlay alone draws the ripple; with the component still on, it would
        // be bent twice.
        effects->SetEnabled(false);
        whole = true;
        window.Capture();

        int bent = 0;
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                const Color one = inPart.At(x, y), other = seen.At(x, y);
                const Vec3 difference = glm::abs(Vec3(one.r, one.g, one.b) - Vec3(other.r, other.g, other.b));
                ASSERT_LE(std::max({difference.x, difference.y, difference.z}), 1.5f / 255)
                    << x << ", " << y << (rowsFromTop ? ", rows from the top" : "");
                // The colour the pixel would have with no ripple, by the quarter of the 120 by 160
                // picture it lies in.
                const Color plain =
                    x < 60 ? (y < 80 ? Color{0, 1, 0, 1} : kRed) : (y < 80 ? Color{1, 1, 0, 1} : Color{0, 0, 1, 1});
                // Pixels within two of a seam are left out, as a mixed colour there need not come
                // from the ripple.
                bent += one != plain && std::abs(x - 60) > 2 && std::abs(y - 80) > 2 ? 1 : 0;
            }
        }
        // Two pictures without any ripple would agree as well, so a good number of pixels must
        // really have moved.
        EXPECT_GT(bent, 100) << "the ripple shows";
        DestroyNow(camera->object());
        // The overlay refers to variables of this round of the loop, so it has to go before they
        // do.
        DestroyNow(sketch->object());
    }
}

/// An effect of one lasting particle of that colour, at `at`.
Ref<LumoInstance> AddParticle(Vec3 at, Color color, void (*shape)(Emitter&) = nullptr) {
    const auto look = std::make_shared<EffectLook>();
    Emitter& emitter = look->emitters.emplace_back();
    emitter.sprite = std::make_shared<Sprite>();
    emitter.sprite->texture = Texture::White();
    // Alpha blending covers what lies behind instead of adding to it, so the particle's own colour
    // can be looked for even over a coloured square.
    emitter.blend = BlendMode::Alpha;
    emitter.life = {60, 60};
    emitter.color = color;
    emitter.fade = Curve::Linear(0, 1, 1, 1);
    // The callback comes after the defaults and can replace each of them; null keeps them as they
    // are.
    if (shape) {
        shape(emitter);
    }
    const auto effect = SceneObject::Create("effect")->AddComponent<LumoInstance>();
    effect->SetLook(look);
    effect->object().SetPosition(at);
    return effect;
}

TEST_F(EffectCameras, EffectsDrawnUpsideDownLandInTheMirroredPlace) {
    AddSquare({0, -2, 0}, 1, kBlue);
    AddParticle({0, 2, 0}, kGreen);
    for (const bool reversed : {false, true}) {
        for (const char* kind : {"LumoCamera", "LumoCameraEx", "BattleEffectCamera"}) {
            SceneObject& camera = AddCamera()->object();
            camera.AddComponent(*Schema::Find(kind));
            // The three kinds hold the same switch in fields of their own, so the component is
            // looked up by type to find the one just added.
            if (const auto plain = camera.GetComponent<LumoCamera>()) {
                plain->VerticalReverse = reversed;
            } else if (const auto ex = camera.GetComponent<LumoCameraEx>()) {
                ex->ReverseH = reversed;
            } else {
                camera.GetComponent<BattleEffectCamera>()->ReverseH = reversed;
            }
            engine.Step();
            const Picture picture = window.Capture();
            EXPECT_EQ(Shows(picture, 30, 60, kGreen, 0.1f), !reversed) << kind << reversed;
            // Upside down, row 60 becomes 80 - 60 = 20, where the green particle covers the blue
            // square.
            EXPECT_TRUE(Shows(picture, 30, 20, reversed ? kGreen : kBlue, 0.1f)) << kind << reversed;
            DestroyNow(camera);
        }
    }
}

TEST_F(EffectCameras, WithTheDepthParticlesFadeIntoTheSceneAndFlatOnesLieOnIt) {
    // A wall, a particle just before it and one far before it, and a flat one just within it that faces the camera.
    AddSquare({0, 0, 0}, 8, kBlue);
    // A tenth of a unit before the wall, this particle is close enough to fade once depth is read;
    // the next one, 3 units before it, must keep its full colour in all three cases.
    AddParticle({-1.5f, 2, -0.1f}, kGreen, [](Emitter& emitter) { emitter.occluded = true; });
    AddParticle({1.5f, 2, -3}, kGreen, [](Emitter& emitter) { emitter.occluded = true; });
    // This one sits 0.05 behind the wall's surface and stays hidden by it, unless it is projected
    // onto the wall.
    AddParticle({0, -2, 0.05f}, kRed, [](Emitter& emitter) { emitter.flat = true; })
        ->object()
        .SetRotation(Quat(Vec3(-90 * kDegreesToRadians, 0, 0)));
    struct Case {
        const char* flag;
        bool fades, laid;
    };
    for (const auto& [flag, fades, laid] :
         {Case{"", false, false}, Case{"EnableDepthbufferFx", true, false}, Case{"EnableProjectionMap", true, true}}) {
        SceneObject& camera = AddCamera()->object();
        const auto effects = camera.AddComponent<LumoCameraEx>();
        // The flag is a plain character pointer; a string_view on one side makes this compare the
        // text and not the addresses.
        effects->EnableDepthbufferFx = flag == std::string_view("EnableDepthbufferFx");
        effects->EnableProjectionMap = flag == std::string_view("EnableProjectionMap");
        engine.Step();
        const Picture picture = window.Capture();
        EXPECT_TRUE(Shows(picture, 45, 60, kGreen, 0.1f)) << flag;
        EXPECT_EQ(Shows(picture, 15, 60, kGreen, 0.1f), !fades) << flag;
        EXPECT_GT(picture.At(15, 60).g, 0.15f) << flag << ": faded, not gone";
        EXPECT_EQ(Shows(picture, 30, 20, kRed, 0.1f), laid) << flag;
        // Either feature needs the scene's depth, so the copy of it is on in exactly the cases
        // where the particle fades.
        EXPECT_EQ(effects->EnableDepthBufferCopy, fades) << flag;
        DestroyNow(camera);
    }
}

TEST_F(EffectCameras, ThePictureReachesTheScreenThroughTheCopyMaterials) {
    AddSquare({0, 2, 0}, 4, kRed);
    AddSquare({0, -2, 0}, 4, kGreen);
    // A ripple over the red half, which drawn upside down stands over the green one.
    AddParticle({0, 1.8f, 0}, kWhite, [](Emitter& emitter) {
        emitter.kind = Emitter::Kind::Ripple;
        emitter.size = {3, 3};
    });
    const auto grey = std::make_shared<Material>("UI/Grey");
    // Red and green each have a single strong channel, so three channels above 0.1 can only come
    // from the grey material.
    const auto greyish = [](Color color) { return color.r > 0.1f && color.g > 0.1f && color.b > 0.1f; };
    for (const bool reversed : {false, true}) {
        SceneObject& camera = AddCamera()->object();
        const auto effects = camera.AddComponent<LumoCameraEx>();
        // The ripple's layer is drawn after the framebuffer has been copied, since the ripple
        // reads that copy.
        effects->DrawLayersBefore.clear();
        effects->DrawLayersAfter = {eDrawLayer::_04};
        effects->EnableFramebufferFx = true;
        effects->ReverseH = reversed;
        effects->ReverseColorCopyMaterial = grey;
        engine.Step();
        Picture picture = window.Capture();
        int greyed = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 60; ++x) {
                // A grey pixel in the lower half counts 1, one in the upper half -1000. The ripple
                // spans about 30 by 30 pixels, so 900 at most, and a single stray pixel above
                // outweighs them all and turns the sum negative.
                greyed += greyish(picture.At(x, y)) ? (y < 40 ? 1 : -1000) : 0;
            }
        }
        // The upside-down ripple reads the upside-down copy; the upright one the plain copy.
        EXPECT_EQ(greyed > 20, reversed) << greyed;
        EXPECT_GE(greyed, 0) << "only where the ripple stands";

        // The material now sits on the upright copy, through which the whole picture passes, so
        // both halves turn grey and not just the place of the ripple.
        effects->ColorCopyMaterial = grey;
        effects->ReverseH = false;
        picture = window.Capture();
        EXPECT_TRUE(greyish(picture.At(30, 10)) && greyish(picture.At(30, 70))) << "all the picture is copied grey";
        DestroyNow(camera);
    }
}

/// A black picture of that size but for a few lone coloured texels: one in a corner, one inside, and one with blue
/// alone.
struct LoneTexels {
    Picture picture;
    std::vector<glm::ivec2> lit;

    explicit LoneTexels(PictureSize size)
        : picture{size.width, size.height, std::vector<uint8_t>(size_t(4) * size.width * size.height)},
          lit{{0, 0}, {size.width / 2, size.height / 3}, {size.width - 1, 2}} {
        for (size_t i = 0; i < lit.size(); ++i) {
            // The three texels take red, green and blue in turn, each with the value 1, the
            // faintest a byte can hold. Cells chosen by one channel, or by a higher threshold,
            // would miss at least one of them.
            picture.pixels[(size_t(lit[i].y) * size_t(size.width) + size_t(lit[i].x)) * 4 + i % 3] = 1;
        }
    }
};

TEST(BloomedCells, HoldEveryPixelThatABilinearReadOfAColouredTexelReaches) {
    struct Case {
        PictureSize bloom;
        glm::ivec2 target;
        int cell;
        /// The share of the target that the cells may cover.
        float most;
    };
    // The battle's own sizes (a quarter rounded down), an exact quarter, and cells that do not divide the target.
    for (const Case& each :
         {Case{{187, 333}, {750, 1334}, 16, 0.01f}, Case{{15, 20}, {60, 80}, 16, 1}, Case{{9, 7}, {37, 29}, 5, 1}}) {
        const LoneTexels lone(each.bloom);
        const Picture& bloom = lone.picture;
        const std::vector<glm::ivec2>& lit = lone.lit;
        const std::vector<Rect> cells = BloomedCells(bloom, each.target, each.cell);
        // Maps a pixel's centre into texels and names the two that a bilinear read mixes. With 60
        // pixels over 15 texels, pixel 5 falls at 5.5 / 4 - 0.5 = 0.875 and reads texels 0 and 1;
        // pixel 59 falls at 14.375, and the clamp leaves it texel 14 alone.
        const auto reached = [&](int pixel, int pixels, int texels, int texel) {
            const float at = (float(pixel) + 0.5f) * float(texels) / float(pixels) - 0.5f;
            const int low = std::clamp(int(std::floor(at)), 0, texels - 1);
            return texel == low || texel == std::min(low + 1, texels - 1);
        };
        int covered = 0;
        for (int y = 0; y < each.target.y; ++y) {
            for (int x = 0; x < each.target.x; ++x) {
                // Centres are tested because two neighbouring cells share an edge, and a point on
                // that edge could be counted for both.
                const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
                const auto inside =
                    std::ranges::count_if(cells, [&](const Rect& cell) { return cell.Contains(centre); });
                ASSERT_LE(inside, 1) << "cells overlap at " << x << ", " << y;
                covered += int(inside);
                const bool lightened = std::ranges::any_of(lit, [&](glm::ivec2 texel) {
                    return reached(x, each.target.x, bloom.width, texel.x) &&
                           reached(y, each.target.y, bloom.height, texel.y);
                });
                // Only one direction is required: a lightened pixel must lie in a cell, but a cell
                // may well hold pixels that stay dark.
                ASSERT_TRUE(!lightened || inside == 1) << x << ", " << y << " of " << each.target.x;
            }
        }
        // For the battle's size the limit is 1% of 750 * 1334, about 10005 pixels or 39 cells of
        // 16 by 16. The small targets allow the whole area, so there only the coverage is tested.
        EXPECT_LE(float(covered), each.most * float(each.target.x * each.target.y));
    }
    EXPECT_TRUE(BloomedCells(Picture{4, 4, std::vector<uint8_t>(64)}, {16, 16}, 4).empty());
    // Wholly lit: one run a row of cells, to the edges.
    const std::vector<Rect> whole = BloomedCells(Picture{4, 4, std::vector<uint8_t>(64, 255)}, {18, 16}, 4);
    // The width of 18 is no multiple of 4, so a run has to stop at 18 and not at 20, the end of
    // its last whole cell.
    EXPECT_THAT(whole, testing::Each(testing::Field(&Rect::width, 18.0f)));
    EXPECT_EQ(whole.size(), 4u);
}

TEST(BlurredCells, HoldEveryTexelWithinTheBlursReachOfColour) {
    EXPECT_EQ(BlurReach(2), 6) << "the battle's blur: reads 4.4 texels away reach 5, and one more for the rounding";
    struct Case {
        PictureSize bright;
        glm::ivec2 reach;
        int cell;
    };
    // The battle's buffers, blurred up and then both ways, and cells that do not divide the picture.
    for (const Case& each : {Case{{187, 333}, {0, 6}, 4}, Case{{187, 333}, {6, 6}, 4}, Case{{9, 7}, {2, 1}, 4}}) {
        const LoneTexels lone(each.bright);
        const Picture& bright = lone.picture;
        const std::vector<glm::ivec2>& lit = lone.lit;
        // The reach is given for each axis apart: {0, 6} asks for cells above and below a lit
        // texel but none beside it, other than what shares its cell.
        const std::vector<Rect> cells = BlurredCells(bright, each.reach, each.cell);
        int covered = 0;
        for (int y = 0; y < bright.height; ++y) {
            for (int x = 0; x < bright.width; ++x) {
                const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
                const auto inside =
                    std::ranges::count_if(cells, [&](const Rect& cell) { return cell.Contains(centre); });
                ASSERT_LE(inside, 1) << "cells overlap at " << x << ", " << y;
                covered += int(inside);
                const bool reached = std::ranges::any_of(lit, [&](glm::ivec2 texel) {
                    return std::abs(texel.x - x) <= each.reach.x && std::abs(texel.y - y) <= each.reach.y;
                });
                ASSERT_TRUE(!reached || inside == 1) << x << ", " << y << " of " << bright.width;
            }
        }
        // Each lone texel brings no more than the squares its reach touches.
        const int most =
            (2 * each.reach.x / each.cell + 2) * (2 * each.reach.y / each.cell + 2) * each.cell * each.cell;
        // For a reach of 6 both ways and cells of 4, a texel may bring (12 / 4 + 2) squared = 25
        // cells of 16 texels, 400 in all, and the three together 1200 of the 62271 in the buffer.
        EXPECT_LE(covered, int(lit.size()) * most);
    }
    // A black picture gives no cells at all, so there is nothing to blur.
    EXPECT_TRUE(BlurredCells(Picture{4, 4, std::vector<uint8_t>(64)}, {2, 2}, 4).empty());
}

} // namespace
} // namespace drevan
