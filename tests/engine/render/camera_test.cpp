/*
 * Draws small scenes through one or two cameras and checks single pixels, to pin down projection,
 * the order of drawing, depth, render targets, overlays and the sky. With the fixture's
 * orthographic camera a unit is ten pixels and the origin lies at pixel (30, 40), which ties the
 * squares' positions to the pixels looked at. Overlays are painted over what the cameras drew, and
 * some serve to bring a texture back to the window.
 */
#include "engine/render/drawing_test.h"

#include "engine/render/atmosphere.h"

namespace drevan {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, ProjectsBothWaysAndAgreesWithWhatIsDrawn) {
    const auto camera = AddCamera();
    camera->fieldOfView = 90;
    camera->object().SetEuler({10, 15, 20});
    // A scale on the camera must not reach its view: with zeros in it the view could not be
    // inverted.
    camera->object().SetLocalScale({0, 0, 45});
    const Vec3 point(3, -1, -3);
    AddSquare(point, 0.8f, kRed);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
        EXPECT_LT(glm::distance(camera->ScreenToPlane(onScreen, {0, 0, -3}, kForward).value(), point), 1e-4f);
        // This plane lies behind the camera, which stands at z = -10, so there is no point to
        // give.
        EXPECT_FALSE(camera->ScreenToPlane(onScreen, {0, 0, -30}, kForward));
        EXPECT_TRUE(Shows(window.Capture(), int(onScreen.x), int(onScreen.y), kRed));
    }
    camera->orthographic = false;
    camera->object().SetEuler({0, 0, 0});
    // At a distance of 10 and 90 degrees, the view reaches 10 up and 10 * 60 / 80 = 7.5 to the
    // side, so this is its top right corner; z is the distance ahead.
    EXPECT_TRUE(NearlyEqual(camera->WorldToViewport({7.5f, 10, 0}), Vec3(1, 1, 10)));
    EXPECT_LT(camera->WorldToViewport({0, 0, -11}).z, 0);
}

TEST_F(CameraTest, DrawInOrderWhatTheirMasksLetThrough) {
    const auto front = AddCamera();
    // Created first but drawn last. Its green square lies behind the red one and shows only
    // because depth is cleared in between.
    front->order = 1;
    front->clear = CameraClear::Depth;
    front->layerMask = 1 << 31;
    const auto back = AddCamera();
    back->background = kBlue;
    back->layerMask = 1;
    AddSquare({0, 0, 0}, 4, kRed);
    AddSquare({0, 0, 5}, 2, kGreen)->object().SetLayer(31);
    AddSquare({0, 0, -5}, 8, kWhite)->object().SetLayer(4);

    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 30, 40, kGreen));
    EXPECT_TRUE(Shows(picture, 45, 40, kRed));
    EXPECT_TRUE(Shows(picture, 55, 40, kBlue));
    // One square for each camera; the white one on layer 4 is in neither mask.
    EXPECT_EQ(window.stats().draws, 2);
    front->clear = CameraClear::Nothing;
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
}

TEST_F(CameraTest, BlendedThingsGoByOrderThenFarthestFirstAndOpaqueOnesHideThem) {
    AddCamera();
    AddSquare({0, 0, 1}, 4, kGreen, "Transparent");
    const auto far = AddSquare({0, 0, 2}, 4, kRed, "Transparent");
    AddSquare({1, 1, 0}, 1, kBlue);
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kGreen));
    // Order goes before distance, so the farther square is now painted last.
    far->order = 1;
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
    EXPECT_TRUE(Shows(window.Capture(), 40, 50, kBlue));
}

TEST_F(CameraTest, DrawsIntoTexturesOfEveryFormatThatAnOverlayShowsUpright) {
    const auto camera = AddCamera();
    camera->background = kBlue.WithAlpha(0);
    AddSquare({0, 2, 0}, 2, kRed);
    // Behind the red square, so it stays hidden only if blended things are tested against the
    // target's depth too.
    AddSquare({0, 2, 1}, 2, kGreen, "Transparent");
    Material screenImage("UI/ScreenImage");
    Overlay([&](Painter& painter) {
        Fill(painter, kWhole, kWhite);
        // The target is looked up at each paint, so the overlay follows the new ones that the loop
        // below sets.
        Fill(painter, kWhole, kWhite, {.texture = camera->target.get(), .material = &screenImage});
    });
    using enum RenderFormat;
    for (const RenderFormat format : {Argb32, Rgb565, Argb4444, Argb2101010}) {
        for (const int samples : {1, 2, 8}) {
            camera->target = std::make_shared<RenderTexture>(30, 40, 16, format);
            camera->target->samples = samples;
            const Picture picture = window.Capture();
            EXPECT_TRUE(Shows(picture, 30, 60, kRed)) << EnumName(format) << samples;
            EXPECT_TRUE(Shows(picture, 30, 20, kBlue)) << EnumName(format) << samples;
        }
    }
    screenImage.SetColor(kBlack);
    // Half of the way to black leaves 0.5 of the red.
    screenImage.Set("_LerpValue", 0.5f);
    EXPECT_TRUE(Shows(window.Capture(), 30, 60, {0.5f, 0, 0}));
}

TEST_F(CameraTest, DepthCanGoToATextureAndBeCopied) {
    const auto camera = AddCamera();
    camera->nearPlane = 0;
    camera->farPlane = 40;
    camera->target = std::make_shared<RenderTexture>(60, 80);
    camera->depthTarget = std::make_shared<RenderTexture>(60, 80, 24, RenderFormat::Depth);
    AddSquare({0, 0, 0}, 2, kRed);
    window.Draw();
    const RenderTexture copy(60, 80, 0, RenderFormat::Float);
    const Material copyDepth("Hidden/CopyDepth");
    window.painter().Blit(*camera->depthTarget, &copy, &copyDepth);
    window.painter().Blit(copy, nullptr);
    const Picture picture = window.painter().ReadPixels(nullptr);
    // The square is 10 from the camera in a range of 0 to 40, so its depth is 10 / 40 = 0.25;
    // where nothing was drawn it is 1.
    EXPECT_TRUE(Shows(picture, 30, 40, {0.25f, 0, 0}));
    EXPECT_TRUE(Shows(picture, 2, 2, kRed));
}

TEST_F(CameraTest, ATargetOnlyBlittedIntoUntilNowStillTestsDepth) {
    const auto camera = AddCamera();
    for (const int samples : {1, 4}) {
        camera->target = std::make_shared<RenderTexture>(60, 80, 24);
        camera->target->samples = samples;
        // A first use that needs no depth, unlike the squares drawn next.
        window.painter().Blit(*Texture::White(), camera->target.get());
        const auto near = AddSquare({0, 0, 0}, 4, kRed);
        const auto far = AddSquare({0, 0, 5}, 6, kGreen);
        // Nearest first: the farther square is drawn after it and only shows where the depth lets it.
        window.Draw();
        const Picture picture = window.painter().ReadPixels(camera->target.get());
        EXPECT_TRUE(Shows(picture, 30, 40, kRed)) << samples;
        EXPECT_TRUE(Shows(picture, 30, 12, kGreen)) << samples;
        DestroyNow(near->object());
        DestroyNow(far->object());
    }
}

/// An overlay made ready by drawing a picture of its own, as a canvas with cached layers is.
class PreparedSketch : public Sketch {
public:
    std::function<void(Painter&)> prepare;

    void PrepareToDraw(Painter& painter) override { prepare(painter); }
};

TEST_F(CameraTest, OverlaysAreMadeReadyWhileACameraWaitsToReadItsPictureWhichThenDrawsOnAsBefore) {
    const auto camera = AddCamera();
    camera->background = kBlue;
    camera->target = std::make_shared<RenderTexture>(60, 80, 24);
    std::vector<std::string> steps;
    const RenderTexture picture(8, 8);
    const auto overlay = SceneObject::Create("overlay")->AddComponent<PreparedSketch>();
    overlay->prepare = [&](Painter& painter) {
        painter.SetTarget(&picture);
        painter.Clear(kGreen, false);
        // Target and view are left changed, and a zero matrix would flatten whatever the camera
        // went on to draw with it.
        painter.view.viewToClip = Mat4(0);
        steps.emplace_back("prepared");
    };
    overlay->paint = [&](Painter& painter) { Fill(painter, {0, 0, 10, 10}, kWhite, {.texture = &picture}); };
    const auto reader = SceneObject::Create("reader")->AddComponent<Sketch>();
    // Makes the sketch paint as part of the camera's picture, before the overlays.
    reader->stage = DrawStage::Blended;
    const RenderTexture small(15, 20);
    // Its pixels read back, or first its picture blitted into another, as a bloom's first pass does: each waits for
    // the picture to be drawn.
    for (const bool blits : {false, true}) {
        reader->paint = [&](Painter& painter) {
            if (blits) {
                painter.Blit(*camera->target, &small);
                steps.emplace_back("blit");
                painter.SetTarget(camera->target.get());
            }
            // Limits drawing to the left half, so the fill below, though larger than clip space,
            // turns only that half red.
            painter.SetArea({0, 0, 30, 80});
            painter.view = View();
            EXPECT_TRUE(Shows(painter.ReadPixels(camera->target.get()), 40, 40, kBlue));
            steps.emplace_back("read");
            Fill(painter, {-1, -1, 2, 2}, kRed);
        };
        steps.clear();
        const Picture shown = window.Capture();
        // The overlay is made ready once, and before the first thing that waits for the picture.
        const std::vector<std::string> expected =
            blits ? std::vector<std::string>{"prepared", "blit", "read"} : std::vector<std::string>{"prepared", "read"};
        EXPECT_EQ(steps, expected);
        EXPECT_TRUE(Shows(shown, 5, 5, kGreen));
        const Picture drawn = window.painter().ReadPixels(camera->target.get());
        EXPECT_TRUE(Shows(drawn, 10, 40, kRed));
        EXPECT_TRUE(Shows(drawn, 40, 40, kBlue));
        if (blits) {
            // Blitted before the red fill, so it holds the background alone.
            EXPECT_TRUE(Shows(window.painter().ReadPixels(&small), 7, 10, kBlue));
        }
    }

    // With nothing read back, the overlays are made ready all the same, once a frame.
    DestroyNow(reader->object());
    steps.clear();
    const Picture shown = window.Capture();
    EXPECT_EQ(steps, std::vector<std::string>{"prepared"});
    EXPECT_TRUE(Shows(shown, 5, 5, kGreen));
}

TEST_F(CameraTest, SkyShowsWhereNothingStandsWhicheverWayItLooks) {
    const auto camera = AddCamera();
    camera->orthographic = false;
    // The atmosphere and the test share this material, so the colours set below reach the sky.
    const auto sky = Atmosphere::Current().sky = std::make_shared<Material>("Sky/Gradient");
    sky->Set("_Zenith", kBlue);
    sky->Set("_Ground", kGreen);
    AddSquare({0, 0, 900}, 100, kRed);
    const Picture ahead = window.Capture();
    EXPECT_TRUE(Shows(ahead, 30, 40, kRed));
    EXPECT_TRUE(Shows(ahead, 30, 2, kGreen));
    // Looks back and 80 degrees up, so that even the bottom of the picture lies above the horizon.
    camera->object().SetEuler({-80, 180, 0});
    EXPECT_TRUE(Shows(window.Capture(), 30, 2, kBlue));
}

} // namespace
} // namespace drevan
