/*
 * Draws a canvas into a recorder in place of a graphics back end and checks how its triangles are
 * split between unblended and blended calls. A test gives things colours of their own and finds
 * their calls by colour. The first question steps the engine and draws one frame, and later
 * questions read that same recording until it is reset. So a scene has to be complete before the
 * first question, and a later change shows only after a reset.
 */
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace drevan {
namespace {

class OpaquePass : public CanvasFixture {
protected:
    /// The calls that draw something of this colour.
    std::vector<RecordingPainter::Call> CallsWith(Color color) {
        // The calls are copied out, so they outlast a reset of the recording.
        std::vector<RecordingPainter::Call> found;
        std::ranges::copy_if(Frame().calls, std::back_inserter(found),
                             [&](const RecordingPainter::Call& call) { return call.Has(color); });
        return found;
    }

    /// Where in the frame the first call with this colour comes.
    size_t OrderOf(Color color) {
        const auto& calls = Frame().calls;
        // With no match this is the number of calls, which is greater than the place of any call
        // that is found.
        return size_t(std::ranges::find_if(calls, [&](const auto& call) { return call.Has(color); }) - calls.begin());
    }

    // Only this canvas is asked to draw, and only for the overlay stage, so whatever it leaves to
    // another canvas is missing from the calls.
    const RecordingPainter& Frame() {
        if (!_painter) {
            engine.Step();
            _painter.emplace();
            canvas->Draw(*_painter, DrawStage::Overlay);
        }
        return *_painter;
    }

    /// A colour of its own for each number.
    static Color Shade(size_t number) { return Color::FromBytes(uint8_t(20 + 20 * number), 90, 170, 255); }

    static std::shared_ptr<Texture> Solid(Color color) {
        auto texture = std::make_shared<Texture>(4, 4);
        texture->Fill(color);
        return texture;
    }

    /// Lets the next question see a new frame.
    void NextFrame() { _painter.reset(); }

private:
    std::optional<RecordingPainter> _painter;
};

constexpr Color kTeal = Color::FromBytes(0, 128, 128, 255);
constexpr Color kPlum = Color::FromBytes(128, 0, 128, 255);
constexpr Color kOlive = Color::FromBytes(128, 128, 0, 255);
constexpr Color kRust = Color::FromBytes(170, 80, 30, 255);

TEST_F(OpaquePass, OpaqueTrianglesGoWithoutBlendingAndTheRestBlended) {
    /// Each case makes one thing of the colour given, in the place given.
    struct Case {
        const char* what;
        std::function<void(const Rect&, Color)> make;
        // The two flags are independent: a rounded box has an opaque inside as well as a blended
        // edge, and sets both.
        bool opaquePart;
        bool blendedPart;
    };
    // The default texture is white and the case's colour goes on the image, because the recorder
    // keeps vertex colours and not what a texture holds.
    const auto picture = [this](const Rect& place, Color color, std::shared_ptr<Texture> texture = Solid(kWhite)) {
        const auto image = Add<RawImage>(canvas, place);
        image->SetTexture(std::move(texture));
        image->SetColor(color);
        return image;
    };
    const auto withMaterial = [&](const char* shader) {
        // Captures by copy, since the shader name is a parameter that is gone once the outer
        // lambda returns; a reference to it would dangle by the time the case runs.
        return [=](const Rect& place, Color color) {
            picture(place, color)->SetMaterial(std::make_shared<Material>(shader));
        };
    };
    const Case cases[] = {
        {"a square box", [&](const Rect& place, Color color) { AddBox(canvas, place, color); }, true, false},
        {"a rounded box, whose smooth edge blends",
         [&](const Rect& place, Color color) { AddBox(canvas, place, color)->radius = 20; }, true, true},
        {"a translucent box",
         [&](const Rect& place, Color color) { AddBox(canvas, place, {color.r, color.g, color.b, 0.5f}); }, false,
         true},
        {"a box in a faded group",
         [&](const Rect& place, Color color) {
             AddBox(canvas, place, color)->object().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
         },
         false, true},
        {"an opaque picture", [&](const Rect& place, Color color) { picture(place, color); }, true, false},
        {"a translucent picture",
         [&](const Rect& place, Color color) {
             const auto texture = Solid(kWhite);
             // One pixel of sixteen with an alpha of 200 is enough: the whole picture must blend,
             // and no part of it may go opaque.
             texture->WritePixel(2, 2, Color::FromBytes(255, 255, 255, 200));
             picture(place, color, texture);
         },
         false, true},
        {"a picture faded by its tint",
         [&](const Rect& place, Color color) { picture(place, color)->SetTint({1, 1, 1, 0.6f}); }, false, true},
        {"a picture under a shape mask",
         [&](const Rect& place, Color color) {
             // The disc is white so that its own draws are not found under the case's colour. The
             // round outline comes from the stencil and not from soft alpha, which is why the
             // picture inside can go wholly without blending.
             const auto disc = AddBox(canvas, place, kWhite);
             disc->radius = 50;
             disc->object().AddComponent<ShapeMask>()->showGraphic = false;
             const auto image = Add<RawImage>(disc, {0, 0, place.width, place.height});
             image->SetTexture(Solid(kWhite));
             image->SetColor(color);
         },
         true, false},
        {"a picture with a mask texture", withMaterial("UI/AlphaMask"), false, true},
        {"a greyed picture", withMaterial("UI/Grey"), true, false},
        {"a camera's picture, whatever alpha its texture holds",
         [&](const Rect& place, Color color) {
             const auto texture = Solid({1, 1, 1, 0});
             picture(place, color, texture)->SetMaterial(std::make_shared<Material>("UI/ScreenImage"));
         },
         true, false},
        {"a camera's picture faded by its tint",
         [&](const Rect& place, Color color) {
             const auto image = picture(place, color);
             image->SetMaterial(std::make_shared<Material>("UI/ScreenImage"));
             image->SetTint({1, 1, 1, 0.6f});
         },
         false, true},
        {"a glow", withMaterial("UI/Additive"), false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const size_t row = i / 6, column = i % 6;
        // Cells of 120 hold things of 100, so nothing overlaps and draw order cannot affect the
        // split. Case 7, for example, lands in row 1, column 1, at 120, 120.
        cases[i].make({float(column) * 120, float(row) * 120, 100, 100}, Shade(i));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The red byte wraps for the last case: 20 + 20 * 12 = 260 becomes 4. That still differs
        // from the 20 to 240 of the cases before it, and shades repeat only after 64 numbers.
        const auto calls = CallsWith(Shade(i));
        EXPECT_EQ(std::ranges::any_of(calls, [](const auto& call) { return !call.blends; }), cases[i].opaquePart)
            << cases[i].what;
        EXPECT_EQ(std::ranges::any_of(calls, [](const auto& call) { return call.blends; }), cases[i].blendedPart)
            << cases[i].what;
    }
}

TEST_F(OpaquePass, APlainBoxNeedsNoTextureAndAMaskedPictureKeepsItsStencil) {
    const auto disc = AddBox(canvas, {0, 0, 100, 100}, kPlum);
    disc->radius = 50;
    disc->object().AddComponent<ShapeMask>();
    const auto texture = Solid(kWhite);
    const auto image = Add<RawImage>(disc, {0, 0, 100, 100});
    image->SetTexture(texture);
    image->SetColor(kTeal);
    AddText(canvas, {0, 200, 300, 60}, "Label")->SetColor(kOlive);

    const auto boxes = CallsWith(kPlum);
    ASSERT_FALSE(boxes.empty());
    for (const auto& call : boxes) {
        // The soft edge blends and the draws that shape the mask carry a stencil mode, so both are
        // passed over here. What is left is the plain inside of the disc.
        if (!call.blends && call.stencil.mode == Stencil::Mode::Off) {
            EXPECT_EQ(call.texture, nullptr) << "the solid corner of the glyph atlas is no texture at all";
        }
    }
    const auto pictures = CallsWith(kTeal);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(pictures[0].blends);
    EXPECT_EQ(pictures[0].texture, texture.get());
    // One mask lies above the picture, hence the test against 1.
    EXPECT_EQ(pictures[0].stencil, (Stencil{Stencil::Mode::Test, 1}));
    const auto labels = CallsWith(kOlive);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels[0].blends) << "glyphs are soft";
    EXPECT_NE(labels[0].texture, nullptr);
}

// The inside of a large see-through box shows only the atlas's solid corner, and goes in a call with no texture; a
// small box, see-through or opaque, stays in the call of the text on it, as a call of its own would cost more than the
// texture reads or the blending that it spares.
TEST_F(OpaquePass, ALargeSeeThroughBoxReadsNoTextureAndSmallOnesStayWithTheirText) {
    // The panel covers 60,000 square units and the pill and badge 1,800 each, so they fall on
    // opposite sides of the size at which a call of its own pays off.
    const auto panel = AddBox(canvas, {0, 0, 300, 200}, {kTeal.r, kTeal.g, kTeal.b, 0.5f});
    panel->radius = 20;
    const auto pill = AddBox(canvas, {0, 400, 60, 30}, {kPlum.r, kPlum.g, kPlum.b, 0.5f});
    pill->radius = 15;
    AddText(canvas, {0, 400, 60, 30}, "Go")->SetColor(kOlive);
    const auto badge = AddBox(canvas, {100, 400, 60, 30}, kRust);
    badge->radius = 15;
    AddText(canvas, {100, 400, 60, 30}, "Up")->SetColor(kOlive);

    const auto panels = CallsWith(kTeal);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(panels, [](const auto& call) { return call.blends; }));
    // Blending and texture reads are judged apart: at half alpha the inside still has to blend,
    // but it can do without the atlas.
    EXPECT_EQ(std::ranges::count(panels, nullptr, &RecordingPainter::Call::texture), 1) << "the inside";
    EXPECT_EQ(std::ranges::count(panels, SharedGlyphAtlas().texture().get(), &RecordingPainter::Call::texture), 1)
        << "the rounded edge";

    const auto pills = CallsWith(kPlum);
    ASSERT_EQ(pills.size(), 1u);
    EXPECT_EQ(pills[0].texture, SharedGlyphAtlas().texture().get());
    EXPECT_TRUE(pills[0].Has(kOlive)) << "with its text";

    const auto badges = CallsWith(kRust);
    ASSERT_EQ(badges.size(), 1u) << "its opaque inside too";
    EXPECT_TRUE(badges[0].blends);
    EXPECT_TRUE(badges[0].Has(kPlum) && badges[0].Has(kOlive)) << "with the other pill and both labels";
}

TEST_F(OpaquePass, DrawOrderHoldsWhereThingsOverlap) {
    // Bottom to top: a translucent picture, a label on it, an opaque box over the label, a translucent one over that.
    const auto under = Add<RawImage>(canvas, {0, 0, 300, 100});
    under->SetTexture(Solid(kWhite));
    under->SetColor({kTeal.r, kTeal.g, kTeal.b, 0.5f});
    AddText(canvas, {0, 0, 300, 100}, "Under")->SetColor(kOlive);
    AddBox(canvas, {100, 0, 100, 100}, kPlum);
    AddBox(canvas, {150, 0, 100, 100}, {kRed.r, kRed.g, kRed.b, 0.5f});
    // Apart from all of them, an opaque box that may go with the other opaque one.
    AddBox(canvas, {600, 600, 80, 80}, kPlum);

    // If the plum box were drawn ahead of the label, the label would end up on top of it. An
    // opaque box may therefore move only past things that it does not overlap.
    EXPECT_LT(OrderOf(kTeal), OrderOf(kOlive));
    EXPECT_LT(OrderOf(kOlive), OrderOf(kPlum));
    EXPECT_LT(OrderOf(kPlum), OrderOf(kRed));
    const auto plum = CallsWith(kPlum);
    ASSERT_EQ(plum.size(), 1u);
    // The recorder keeps a colour for each index and not for each vertex: 2 boxes x 2 triangles x
    // 3 corners = 12.
    EXPECT_EQ(std::ranges::count(plum[0].colors, ByteColor::From(kPlum)), 12) << "both boxes in one call";
    EXPECT_FALSE(plum[0].blends);
}

// The canvas remembers the components of what it walks while the tree keeps its shape.
TEST_F(OpaquePass, WhatChangesBetweenTwoFramesShowsInTheSecond) {
    struct Case {
        const char* what;
        // Runs before the first frame, so what it sets up is already part of the tree that the
        // canvas remembers.
        std::function<void(Image& holder, Image& box)> prepare;
        std::function<void(Image& holder, Image& box)> change;
        bool boxShown;
    };
    const auto nothing = [](Image&, Image&) {};
    const Case cases[] = {
        {"the box is disabled", nothing, [](Image&, Image& box) { box.SetEnabled(false); }, false},
        {"a faded group comes above it", nothing,
         [](Image& holder, Image&) { holder.object().AddComponent<CanvasGroup>()->SetAlpha(0); }, false},
        {"a clip above it leaves it out", nothing,
         [](Image& holder, Image& box) {
             // The holder is 400 x 400, so a box placed at 600, 600 lies wholly outside the clip.
             holder.object().AddComponent<ClipRect>();
             box.object().rect()->SetAnchoredPosition({600, 600});
         },
         false},
        {"the canvas above it takes an order of its own",
         [](Image& holder, Image&) { holder.object().AddComponent<Canvas>(); },
         [](Image& holder, Image&) { holder.object().GetComponent<Canvas>()->ownOrder = true; }, false},
        {"the box is put back after it went", nothing,
         [](Image& holder, Image& box) {
             // All three calls fall between two frames. The canvas never draws without the box,
             // yet must still find it after it has left the walk and joined it again.
             box.object().SetActive(false);
             box.object().SetParent(&holder.object());
             box.object().SetActive(true);
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Image> holder = AddBox(canvas, {100, 100, 400, 400}, kTeal);
        const Ref<Image> box = AddBox(holder, {10, 10, 100, 100}, kPlum);
        // In the nested canvas case the component is added here, so that only its ownOrder flag
        // changes between the frames. The outer canvas must notice the flag alone and stop drawing
        // the box.
        test.prepare(*holder, *box);
        NextFrame();
        // Without this check, a box that was never drawn would let the cases that expect it to
        // vanish pass.
        EXPECT_EQ(CallsWith(kPlum).size(), 1u);
        test.change(*holder, *box);
        NextFrame();
        EXPECT_EQ(CallsWith(kPlum).size(), test.boxShown ? 1u : 0u);
        // The next case uses the same colours, so anything left of this one would be counted with
        // it.
        DestroyNow(holder->object());
    }

    // One that goes is never met again, even where a new one takes its place.
    const Ref<Image> gone = AddBox(canvas, {0, 0, 50, 50}, kOlive);
    NextFrame();
    EXPECT_EQ(CallsWith(kOlive).size(), 1u);
    // No frame is drawn between the removal and the new box, so the canvas gets no empty frame in
    // which to forget the old one. Both have the same place and size, and only the colour tells
    // which of them was drawn.
    DestroyNow(gone->object());
    AddBox(canvas, {0, 0, 50, 50}, kTeal);
    NextFrame();
    EXPECT_TRUE(CallsWith(kOlive).empty());
    EXPECT_EQ(CallsWith(kTeal).size(), 1u);
}

} // namespace
} // namespace drevan
