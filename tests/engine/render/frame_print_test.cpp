#include "engine/render/frame_print.h"

#include "engine/render/drawing_test.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

class FramePrints : public DrawingTest {
protected:
    FramePrints() {
        texture->Fill({1, 1, 1, 1});
        KeepAcrossScenes(Overlay([this](Painter& painter) {
            Fill(painter, square, color, {.texture = texture.get(), .material = &material});
            // Wholly beside the screen, as an effect that stands off it.
            Fill(painter, {aside, 10, 20, 20}, kBlue);
        }));
    }

    static void KeepAcrossScenes(const Ref<Sketch>& sketch) { Scenes::KeepAcrossScenes(sketch->object()); }

    /// Runs a frame and presents it; answers whether it was drawn.
    bool Drawn() {
        engine.Step();
        const int before = window.framesShown();
        window.Present();
        return window.framesShown() > before;
    }

    Color color = kGreen;
    Rect square{10, 10, 20, 20};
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
    // Once two frames in a row have changed over most of the screen, the frames are drawn without a print first,
    // until one repeats.
    int looks = 0;
    Overlay([&looks](Painter&) { ++looks; });
    square = kWhole;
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

/// A screen of many layers, any of which can change.
class FramesInPart : public FramePrints {
protected:
    FramesInPart() {
        KeepAcrossScenes(Overlay([this](Painter& painter) {
            Fill(painter, kWhole, kWhite, {.texture = &noise, .blend = BlendMode::Opaque});
            if (drawsOnTarget) {
                painter.SetTarget(&target);
                painter.Clear(targetColor, false);
                painter.SetTarget(nullptr);
                Fill(painter, {40, 60, 10, 10}, kWhite, {.texture = &target});
            }
            // A mask and what it keeps within it.
            Fill(painter, mask, kWhite, {.stencil = {.mode = Stencil::Mode::Push}, .writesColor = false});
            Fill(painter, {0, 50, 60, 20}, kBlue, {.stencil = {.mode = Stencil::Mode::Test, .depth = 1}});
            Fill(painter, mask, kWhite, {.stencil = {.mode = Stencil::Mode::Pop, .depth = 1}, .writesColor = false});
            // Half seen through, over the square; and cut by a clip.
            Fill(painter, over, Color{1, 1, 0, 0.5f}, {.blend = BlendMode::Alpha});
            Fill(painter, {35, 5, 20, 20}, kRed, {.clip = clip});
            for (const Rect& extra : extras) {
                Fill(painter, extra, kGreen);
            }
            // Three quads in one batch.
            std::vector<BatchVertex> vertices;
            std::vector<uint32_t> indices;
            for (const Rect& quad : row) {
                const auto first = uint32_t(vertices.size());
                for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                    vertices.push_back({Vec3(quad.min() + uv * quad.size(), 0), uv, ByteColor::From(kRed)});
                }
                indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
            painter.Draw(Batch{.vertices = vertices, .indices = indices});
            if (blurs) {
                Fill(painter, {5, 5, 10, 10}, kWhite, {.material = &blur});
            }
            if (readsWindow) {
                (void)painter.ReadPixels(nullptr);
            }
        }));
    }

    /// Shows the screen still, drawn whole.
    void Settle() {
        window.Redraw();
        Drawn();
        Drawn();
        EXPECT_FALSE(Drawn());
    }

    /// Answers whether the frame was drawn in part, and shows its own mistakes against the same frame drawn whole.
    bool DrawnInPart(std::string_view what) {
        const int before = window.framesShownInPart();
        EXPECT_TRUE(Drawn()) << what;
        if (window.framesShownInPart() == before) {
            return false;
        }
        // What the window shows, read as it stands.
        Picture shown = window.painter().ReadPixels(nullptr);
        for (size_t alpha = 3; alpha < shown.pixels.size(); alpha += 4) {
            shown.pixels[alpha] = 255;
        }
        const Picture whole = window.Capture();
        EXPECT_EQ(shown.pixels.size(), whole.pixels.size()) << what;
        size_t wrong = 0;
        for (size_t i = 0; i < shown.pixels.size() && i < whole.pixels.size(); ++i) {
            wrong += shown.pixels[i] != whole.pixels[i];
        }
        EXPECT_EQ(wrong, 0u) << what << ": bytes unlike the frame drawn whole";
        return true;
    }

    const Texture noise{Noise(60, 80)};
    RenderTexture target{10, 10};
    Material blur{"UI/Blur"};
    Rect mask{20, 45, 20, 30};
    Rect over{15, 15, 20, 20};
    std::optional<Rect> clip = Rect{40, 10, 10, 10};
    std::vector<Rect> extras;
    std::array<Rect, 3> row{Rect{5, 72, 6, 6}, Rect{25, 72, 6, 6}, Rect{45, 72, 6, 6}};
    Color targetColor = kBlue;
    bool drawsOnTarget = false;
    bool blurs = false;
    bool readsWindow = false;
};

TEST_F(FramesInPart, AFrameThatDiffersInSmallPartsIsDrawnThereAloneAndShowsWhatTheWholeFrameWould) {
    Settle();
    struct Change {
        std::string_view what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the square steps a pixel under what is seen through", [this] { square.x += 1; }},
        {"the square's colour", [this] { color = kRed; }},
        // As the glyph atlas is written between frames: the same texture, other pixels.
        {"the square's texture rewritten in place", [this] { texture->WritePixel(0, 0, kBlue); }},
        {"what is seen through moves off the square", [this] { over = {5, 30, 8, 8}; }},
        {"the mask grows", [this] { mask = {15, 40, 30, 35}; }},
        {"the clip moves", [this] { clip = Rect{36, 6, 8, 8}; }},
        {"one quad of a batch moves", [this] { row[1].y -= 4; }},
        {"two far corners change at once",
         [this] {
             square.y += 2;
             clip.reset();
         }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(DrawnInPart(change.what)) << change.what;
        Settle();
    }
    // A frame drawn in part after another one drawn so.
    square.x -= 3;
    EXPECT_TRUE(DrawnInPart("the square steps back"));
    square.x -= 3;
    EXPECT_TRUE(Drawn());
    // What is shown is the frame drawn whole, as the one before it was.
    const Picture shown = window.painter().ReadPixels(nullptr);
    const Picture whole = window.Capture();
    for (int y = 0; y < 80; y += 3) {
        for (int x = 0; x < 60; x += 3) {
            EXPECT_TRUE(Shows(shown, x, y, whole.At(x, y), 0)) << x << ", " << y;
        }
    }
}

TEST_F(FramesInPart, WhatCouldShowOtherwiseThanTheWholeFrameIsDrawnWhole) {
    const int first = window.framesShownInPart();
    Drawn();
    EXPECT_EQ(window.framesShownInPart(), first) << "the first frame";
    struct Case {
        std::string_view what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the system lost the picture",
         [this] {
             window.Redraw();
             square.x += 1;
         }},
        {"a frame drawn since, and not shown",
         [this] {
             (void)window.Capture();
             square.x += 1;
         }},
        {"the first frame of a new scene",
         [this] {
             Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
             square.x += 1;
         }},
        {"a change over most of the window", [this] { square = {0, 0, 60, 60}; }},
        {"a batch more", [this] { extras.push_back({2, 2, 3, 3}); }},
        {"a render texture drawn otherwise", [this] { targetColor = kRed; }},
        {"a blur of the window under it",
         [this] {
             blurs = true;
             square.x += 1;
         }},
        {"a read of the window",
         [this] {
             readsWindow = true;
             square.x += 1;
         }},
    };
    drawsOnTarget = true;
    for (const Case& next : cases) {
        Settle();
        next.make();
        EXPECT_FALSE(DrawnInPart(next.what)) << next.what;
    }
}

} // namespace
} // namespace drevan
