/*
 * Runs image filters over what cameras drew and checks the resulting pixels. A scripted filter
 * lets a test act as one link of the chain: it is handed a source and a destination, which may be
 * the same texture, and paints or notes them. The engine's own filters are held to a rule for
 * their result, such as a pass over the whole picture to compare with, or a trail that halves with
 * each frame.
 */
#include "engine/render/filters.h"

#include "engine/render/drawing_test.h"

namespace drevan {
namespace {

using FiltersTest = DrawingTest;

class ScriptedFilter : public Component, public ImageFilter {
public:
    std::function<void(Painter&, RenderTexture&, RenderTexture&)> filter;
    // Tells the chain that the filter can paint over its source, so it needs no second texture.
    bool inPlace = false;

    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override {
        filter(painter, source, destination);
    }
    bool worksInPlace() const override { return inPlace; }
};

TEST_F(FiltersTest, AFilterCanBloomAndThenDrawAgainstTheScenesDepth) {
    const auto camera = AddCamera();
    AddSquare({0, 2, 0}, 2, kWhite);
    Material bloom("Hidden/IngameBloom");
    bloom.Set("_Parameter", Vec4(1, 0, 0, 4));
    camera->object().AddComponent<ScriptedFilter>()->filter = [&](Painter& painter, auto& source, auto& destination) {
        const auto first = RenderTexture::Temporary(source.width() / 4, source.height() / 4);
        const auto second = RenderTexture::Temporary(source.width() / 4, source.height() / 4);
        // Pass 1 takes the source down to a quarter of its size, 15 x 20 here; passes 2 and 3 go
        // to the second texture and back, so the finished glow lies in first.
        painter.Blit(source, first.get(), &bloom, 1);
        painter.Blit(*first, second.get(), &bloom, 2);
        painter.Blit(*second, first.get(), &bloom, 3);
        bloom.Set("_Bloom", first);
        painter.Blit(source, &destination, &bloom, 0);
        // Colour goes to the destination while depth still comes from the source, where the
        // scene's square left it.
        painter.SetTarget(&destination, &source);
        // Made only for its material: at (9, 9) it lies outside the 6 x 8 units that the camera
        // shows.
        const Material red = *AddSquare({9, 9, 9}, 1, kRed)->materials[0];
        // A strip one unit wide and 8 high at z = 1, behind the white square at z = 0: hidden at
        // pixel (30, 60), seen at (30, 20).
        painter.Draw(MeshDraw{*Mesh::Square(), 0, red, ComposeMatrix({0, 0, 1}, kNoRotation, {1, 8, 1})});
    };
    Overlay([&](Painter& painter) {
        if (camera->target) {
            Fill(painter, kWhole, kWhite, {.texture = camera->target.get()});
        }
    });
    // 0 stands for drawing straight to the window, without a target.
    for (const int samples : {0, 1, 4}) {
        if (samples > 0) {
            camera->target = std::make_shared<RenderTexture>(60, 80, 24);
            camera->target->samples = samples;
        }
        const Picture picture = window.Capture();
        // The white square ends at x = 40, so light at 43 is its glow.
        EXPECT_GT(picture.At(43, 60).g, 0.1f) << samples;
        EXPECT_TRUE(Shows(picture, 55, 10, kBlack)) << samples;
        EXPECT_TRUE(Shows(picture, 30, 60, kWhite)) << samples;
        EXPECT_TRUE(Shows(picture, 30, 20, kRed)) << samples;
    }
}

TEST_F(FiltersTest, FiltersThatWorkInPlaceTakeTheSceneInTheCamerasOwnTarget) {
    const auto camera = AddCamera();
    camera->target = std::make_shared<RenderTexture>(60, 80, 24);
    AddSquare({0, 0, 0}, 20, kBlue);
    std::vector<const RenderTexture*> given;
    // Each marks a band of the picture: the in-place ones paint over what they are given.
    const auto band = [&](int row, Color color, bool inPlace) {
        const auto added = camera->object().AddComponent<ScriptedFilter>();
        added->inPlace = inPlace;
        // The parameters are copied, since the filter runs after band() has returned; what is held
        // by reference must outlive the captures.
        added->filter = [&, row, color, inPlace](Painter& painter, RenderTexture& source, RenderTexture& destination) {
            given.insert(given.end(), {&source, &destination});
            if (!inPlace) {
                painter.Blit(source, &destination);
            }
            painter.SetTarget(&destination);
            // Maps pixels to clip space: x from 0 to 60 becomes -1 to 1, so 30 lands on 0.
            painter.view = {Mat4(1), ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Vec2(60, 80), 0))};
            Fill(painter, {0, float(row), 60, 10}, color);
        };
        return added;
    };
    const auto first = band(0, kGreen, true);
    band(20, kRed, true);
    Overlay([&](Painter& painter) { Fill(painter, kWhole, kWhite, {.texture = camera->target.get()}); });
    const auto shows = [&](std::initializer_list<Color> bands) {
        const Picture picture = window.Capture();
        EXPECT_TRUE(Shows(picture, 30, 35, kBlue)) << "the scene";
        // The middle of the first band; bands start 20 rows apart and are 10 high, which leaves
        // row 35 to the scene.
        int row = 5;
        for (const Color color : bands) {
            EXPECT_TRUE(Shows(picture, 30, row, color)) << "row " << row;
            row += 20;
        }
    };

    shows({kGreen, kRed});
    // Two filters, each noting its source and destination, make 4 entries.
    const std::vector<const RenderTexture*> target(4, camera->target.get());
    EXPECT_EQ(given, target) << "the scene was drawn straight into the target, and nothing copied";

    // One that needs a picture of its own makes the chain draw into a scratch texture, in place or not.
    given.clear();
    band(40, kBlack, false);
    shows({kGreen, kRed, kBlack});
    ASSERT_EQ(given.size(), 6u);
    EXPECT_NE(given[0], camera->target.get());
    EXPECT_EQ(given[5], camera->target.get());

    // And an in-place one after it still leaves its picture in the target.
    given.clear();
    first->SetEnabled(false);
    band(60, kGreen, true);
    shows({kBlue, kRed, kBlack, kGreen});
    // The last filter painted a scratch texture, so the chain has to bring its picture into the
    // target that the overlay shows.
    EXPECT_NE(given.back(), camera->target.get());
}

TEST_F(FiltersTest, EnabledOnesChainOverWhatEarlierCamerasDrew) {
    AddCamera();
    AddSquare({0, 0, 0}, 20, kBlue);
    const auto camera = AddCamera();
    camera->clear = CameraClear::Nothing;
    // Draws nothing of its own, so its filters work on the first camera's picture.
    camera->layerMask = 0;
    const auto lines = camera->object().AddComponent<ConcentrateFilter>();
    lines->radius = 1;
    lines->count = 20;
    const auto lens = camera->object().AddComponent<ChromaticAberrationFilter>();
    lens->radiusDark = 2;
    const auto whitestOnEdge = [](const Picture& picture) {
        float most = 0;
        for (int y = 0; y < 80; ++y) {
            // The scene is pure blue, so red here comes from the lines.
            most = std::max({most, picture.At(6, y).r, picture.At(53, y).r});
        }
        return most;
    };

    const Picture both = window.Capture();
    EXPECT_TRUE(Shows(both, 30, 40, kBlue));
    EXPECT_TRUE(Shows(both, 0, 0, kBlack));
    EXPECT_GT(whitestOnEdge(both), 0.1f);
    lines->SetEnabled(false);
    EXPECT_EQ(whitestOnEdge(window.Capture()), 0);
}

// The lines and the pull are drawn over the picture only outside the clear ellipse round the centre; what they leave
// must be what a pass over the whole picture gives, but for rounding, and inside it the picture itself, whichever way
// the picture keeps its rows and however much of it the ellipse holds.
TEST_F(FiltersTest, ConcentrationChangesThePictureAsAWholePassWould) {
    const Picture noise = Noise(60, 80);
    const Texture pattern(noise);
    RenderTexture source(60, 80);
    Painter& painter = window.painter();
    painter.Blit(pattern, &source);
    source.filter = TextureFilter::Bilinear;
    // Flat grey is unlike the noise, so a stale copy would show up as a difference.
    const Texture grey(Picture{60, 80, std::vector<uint8_t>(size_t{4} * 60 * 80, 128)});

    const auto lines = SceneObject::Create("lines")->AddComponent<ConcentrateFilter>();
    lines->distortion = 0.2f;
    lines->count = 40;
    lines->color = kRed;
    // Centre and radius: off the middle, the smallest ellipse, a centre outside the picture, an
    // ellipse that leaves out little but the corners, and a radius of 0, which must change
    // nothing.
    const std::pair<Vec2, float> cases[] = {
        {{0.4f, 0.6f}, 0.3f}, {{0.5f, 0.5f}, 1}, {{1.4f, -0.2f}, 0.6f}, {{0.5f, 0.5f}, 0.05f}, {{0.5f, 0.5f}, 0}};
    for (const bool keptAsTheWindow : {false, true}) {
        for (const auto& [center, radius] : cases) {
            const auto label = testing::Message() << radius << (keptAsTheWindow ? " kept as the window" : "");
            lines->center = Vec4(center, 0, 0);
            // A picture filtered before leaves its copy with the filter, which this one must not read.
            RenderTexture before(60, 80);
            before.shownOnWindow = keptAsTheWindow;
            painter.Blit(grey, &before);
            lines->radius = 1;
            lines->OnFilterImage(painter, before, before);
            lines->radius = radius;
            RenderTexture filtered(60, 80);
            filtered.shownOnWindow = keptAsTheWindow;
            painter.Blit(source, &filtered);
            lines->OnFilterImage(painter, filtered, filtered);
            // The yardstick: the same settings drawn over the whole picture in one pass.
            Material whole("Hidden/Concentrate");
            whole.Set("_Center", lines->center);
            whole.Set("_Radius", radius);
            whole.Set("_Distortion", lines->distortion);
            whole.Set("_Count", lines->count);
            whole.Set("_Phase", 0.0f);
            whole.SetColor(lines->color);
            RenderTexture expected(60, 80);
            painter.Blit(source, &expected, &whole);
            const Picture seen = painter.ReadPixels(&filtered);
            // The ring's triangles place the texture a rounding apart from the whole pass's, and a picture that keeps
            // its rows from the top another: a level at a rare pixel.
            const Picture want = painter.ReadPixels(&expected);
            int differing = 0;
            for (size_t i = 0; i < want.pixels.size(); ++i) {
                const int apart = std::abs(int(want.pixels[i]) - int(seen.pixels[i]));
                EXPECT_LE(apart, 1) << label << " at " << i / 4;
                differing += apart > 0;
            }
            EXPECT_LE(differing, 20) << label;
            EXPECT_EQ(seen.pixels == noise.pixels, radius == 0) << label;
            // The clear ellipse shrinks as the radius grows: 0.55 of the height at 0, 0.12 at 1.
            const float clear = Mix(0.55f, 0.12f, radius);
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 60; ++x) {
                    const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(60, 80);
                    // Widened by 80 / 60 so that it is round on screen: 0.12 of 80 rows and 0.16
                    // of 60 columns are both 9.6 pixels. Stopping at 0.95 stays away from the
                    // rounding at its edge.
                    if (glm::length((uv - center) / Vec2(clear * 80 / 60, clear)) < 0.95f) {
                        const size_t at = (size_t(y) * 60 + size_t(x)) * 4;
                        ASSERT_TRUE(std::equal(&seen.pixels[at], &seen.pixels[at + 4], &noise.pixels[at]))
                            << label << " at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST_F(FiltersTest, MotionBlurLeavesAFadingTrail) {
    AddCamera()->object().AddComponent<MotionBlurFilter>()->blurAmount = 0.5f;
    const auto square = AddSquare({0, 0, 0}, 2, kWhite);
    // This frame gives the trail its white; each later one keeps half of what was left.
    window.Draw();
    square->SetEnabled(false);
    for (const float left : {0.5f, 0.25f}) {
        engine.Step();
        EXPECT_TRUE(Shows(window.Capture(), 30, 40, {left, left, left}));
    }
}

} // namespace
} // namespace drevan
