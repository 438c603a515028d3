#include "engine/render/filters.h"

#include "engine/render/drawing_test.h"

namespace drevan {
namespace {

using FiltersTest = DrawingTest;

class ScriptedFilter : public Component, public ImageFilter {
public:
    std::function<void(Painter&, RenderTexture&, RenderTexture&)> filter;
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
        painter.Blit(source, first.get(), &bloom, 1);
        painter.Blit(*first, second.get(), &bloom, 2);
        painter.Blit(*second, first.get(), &bloom, 3);
        bloom.Set("_Bloom", first);
        painter.Blit(source, &destination, &bloom, 0);
        painter.SetTarget(&destination, &source);
        const Material red = *AddSquare({9, 9, 9}, 1, kRed)->materials[0];
        painter.Draw(MeshDraw{*Mesh::Square(), 0, red, ComposeMatrix({0, 0, 1}, kNoRotation, {1, 8, 1})});
    };
    Overlay([&](Painter& painter) {
        if (camera->target) {
            Fill(painter, kWhole, kWhite, {.texture = camera->target.get()});
        }
    });
    for (const int samples : {0, 1, 4}) {
        if (samples > 0) {
            camera->target = std::make_shared<RenderTexture>(60, 80, 24);
            camera->target->samples = samples;
        }
        const Picture picture = window.Capture();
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
        added->filter = [&, row, color, inPlace](Painter& painter, RenderTexture& source, RenderTexture& destination) {
            given.insert(given.end(), {&source, &destination});
            if (!inPlace) {
                painter.Blit(source, &destination);
            }
            painter.SetTarget(&destination);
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
        int row = 5;
        for (const Color color : bands) {
            EXPECT_TRUE(Shows(picture, 30, row, color)) << "row " << row;
            row += 20;
        }
    };

    shows({kGreen, kRed});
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
    EXPECT_NE(given.back(), camera->target.get());
}

TEST_F(FiltersTest, EnabledOnesChainOverWhatEarlierCamerasDrew) {
    AddCamera();
    AddSquare({0, 0, 0}, 20, kBlue);
    const auto camera = AddCamera();
    camera->clear = CameraClear::Nothing;
    camera->layerMask = 0;
    const auto lines = camera->object().AddComponent<ConcentrateFilter>();
    lines->radius = 1;
    lines->count = 20;
    const auto lens = camera->object().AddComponent<ChromaticAberrationFilter>();
    lens->radiusDark = 2;
    const auto whitestOnEdge = [](const Picture& picture) {
        float most = 0;
        for (int y = 0; y < 80; ++y) {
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

TEST_F(FiltersTest, MotionBlurLeavesAFadingTrail) {
    AddCamera()->object().AddComponent<MotionBlurFilter>()->blurAmount = 0.5f;
    const auto square = AddSquare({0, 0, 0}, 2, kWhite);
    window.Draw();
    square->SetEnabled(false);
    for (const float left : {0.5f, 0.25f}) {
        engine.Step();
        EXPECT_TRUE(Shows(window.Capture(), 30, 40, {left, left, left}));
    }
}

} // namespace
} // namespace drevan
