#include "drawing_test.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace drevan {
namespace {

class FramePrints : public DrawingTest {
protected:
    FramePrints() {
        texture->Fill({1, 1, 1, 1});
        Overlay([this](Painter& painter) {
            Fill(painter, {10, 10, 20, 20}, color, {.texture = texture.get(), .material = &material});
            // Wholly beside the screen, as an effect that stands off it.
            Fill(painter, {aside, 10, 20, 20}, kBlue);
        });
    }

    /// Runs a frame and presents it; answers whether it was drawn.
    bool Drawn() {
        engine.Step();
        const int before = window.framesShown();
        window.Present();
        return window.framesShown() > before;
    }

    Color color = kGreen;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(2, 2);
    Material material;
    float aside = 100;
};

TEST_F(FramePrints, AStillScreenIsDrawnUntilAFrameRepeatsTheOneBeforeAndThenOnlyWhenItChanges) {
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(window.still());
    EXPECT_FALSE(Drawn());

    struct Change {
        std::string_view what;
        std::function<void()> make;
        bool shows;
    };
    const Change changes[] = {
        {"a vertex colour", [this] { color = kRed; }, true},
        {"a texture's pixels", [this] { texture->WritePixel(0, 0, kBlue); }, true},
        {"a material's value", [this] { material.SetColor(kBlue); }, true},
        {"the system lost the picture", [this] { window.Redraw(); }, true},
        {"a quad beside the screen moved", [this] { aside = 200; }, false},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(Drawn(), change.shows) << change.what;
        // The frame after a change is drawn too, and shows that the screen is still again.
        Drawn();
        EXPECT_FALSE(Drawn()) << change.what;
    }
}

TEST_F(FramePrints, WhatStepsNowAndThenIsDrawnOnlyWhenItStepsAndWhatMovesEveryFrameIsNotPrintedTwice) {
    Drawn();
    Drawn();
    // A slow movement in whole pixels: a new picture every third frame, each drawn once.
    std::string drawn;
    for (int frame = 0; frame < 12; ++frame) {
        color = frame / 3 % 2 ? kRed : kGreen;
        drawn += Drawn() ? 'd' : '.';
    }
    EXPECT_EQ(drawn, "...d..d..d..");
    // Once two frames in a row have changed, the frames are drawn without a print first, until one repeats.
    int looks = 0;
    Overlay([&looks](Painter&) { ++looks; });
    for (int frame = 0; frame < 6; ++frame) {
        color = frame % 2 ? kRed : kBlue;
        EXPECT_TRUE(Drawn()) << frame;
    }
    EXPECT_EQ(looks, 2 * 2 + 4);
}

TEST_F(FramePrints, TheFrameDrawnAfterAChangeShowsIt) {
    Drawn();
    Drawn();
    color = kRed;
    Drawn();
    EXPECT_TRUE(Shows(window.Capture(), 15, 15, kRed));
}

} // namespace
} // namespace drevan
