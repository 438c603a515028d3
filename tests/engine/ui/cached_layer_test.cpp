/*
 * Checks that a CachedLayer draws its subtree into a render texture, shows that texture while
 * nothing changes, and still looks like the subtree drawn directly. CachedLayerTest builds one
 * scene and judges by the recorded calls of a frame: an item's colour among them means the item
 * was drawn, and a call with a render texture means a picture was shown. CachedLayerDrawing
 * renders the same scene to an offscreen window and compares pixels. Most tests depend on the
 * number of frames stepped, since a picture may be drawn in one frame and only reused in the next.
 */
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/cached_layer.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recording_painter.h"

#include <algorithm>

namespace drevan {
namespace {

// The tests tell items apart by these colours: at the start the card's box is teal and the
// backdrop sand, so finding one of them in a frame's calls shows that this item was drawn.
constexpr Color kTeal = Color::FromBytes(0, 128, 128, 255);
constexpr Color kPlum = Color::FromBytes(128, 0, 128, 255);
constexpr Color kOlive = Color::FromBytes(128, 128, 0, 255);
constexpr Color kSand = Color::FromBytes(200, 180, 120, 255);

/// A card of a few layers: a rounded box, a picture, a number and a translucent frame, over a backdrop.
class CachedLayerTest : public CanvasFixture {
protected:
    CachedLayerTest() {
        backdrop = Add<RawImage>(canvas, {0, 0, 750, 1334});
        // An opaque white texture leaves the backdrop's look to its colour, which lets a test turn
        // it see-through by alpha alone.
        const auto white = std::make_shared<Texture>(4, 4);
        white->Fill(kWhite);
        backdrop->SetTexture(white);
        backdrop->SetColor(kSand);
        // The fractional position puts the card's edges between pixels, so the size and pixel
        // tests also cover rounding and soft edges.
        box = AddBox(canvas, {100.4f, 200.6f, 216, 232}, kTeal);
        box->radius = 18;
        picture = Add<RawImage>(box, {8, 68, 200, 156});
        picture->SetTexture(face);
        for (int i = 0; i < 16; ++i) {
            // The parity of i is that of its column, so the texture gets upright stripes, plum in
            // columns 0 and 2 and olive in 1 and 3.
            face->WritePixel(i % 4, i / 4, i % 2 ? kOlive : kPlum);
        }
        number = AddText(box, {16, 30, 184, 30}, "2712");
        // Added after the number, the frame is drawn over it and follows it in the card's order.
        // Its clear fill leaves only the translucent border of 4 to see.
        const Ref<Image> frame = AddBox(box, {0, 0, 216, 232}, Color{1, 1, 1, 0.4f});
        frame->radius = 18;
        frame->border = 4;
        frame->fillColor = Color{0, 0, 0, 0};
    }

    void Cache() { box->object().AddComponent<CachedLayer>(); }

    /// The calls of the next frame.
    std::vector<RecordingPainter::Call> Frame() {
        engine.Step();
        RecordingPainter painter;
        canvas->Draw(painter, DrawStage::Overlay);
        return painter.calls;
    }

    static bool Shows(const std::vector<RecordingPainter::Call>& calls, Color color) {
        return std::ranges::any_of(calls, [&](const RecordingPainter::Call& call) { return call.Has(color); });
    }

    // Counts every call that samples a render texture, including an item whose own texture is one,
    // so it tells pictures apart only while no item uses such a texture.
    static int FromPictures(const std::vector<RecordingPainter::Call>& calls) {
        return int(std::ranges::count_if(
            calls, [](const RecordingPainter::Call& call) { return call.texture && call.texture->isRenderTexture(); }));
    }

    std::shared_ptr<Texture> face = std::make_shared<Texture>(4, 4);
    Ref<RawImage> backdrop;
    Ref<Image> box;
    Ref<RawImage> picture;
    Ref<Text> number;
};

TEST_F(CachedLayerTest, APictureIsDrawnOnlyWhenWhatItShowsChanges) {
    Cache();
    const auto first = Frame();
    EXPECT_TRUE(Shows(first, kTeal)) << "the first frame draws the picture";
    EXPECT_EQ(FromPictures(first), 1);

    const auto still = Frame();
    EXPECT_FALSE(Shows(still, kTeal)) << "nothing changed: the picture stands in for the card";
    EXPECT_EQ(FromPictures(still), 1);
    // One call for the picture replaces those of the card's layers, while the uncached backdrop is
    // still drawn.
    EXPECT_LT(still.size(), first.size());

    /// Each change, and whether the card's box is drawn again for it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [&] { box->SetColor(kPlum); }},
        {"a number", [&] { number->SetText("2713"); }},
        {"a place", [&] { box->object().rect()->Place(Vec2(0), Vec2(0), Vec2(0.5f), {230, 300}, {216, 232}); }},
        {"the pixels of a picture under the same mesh", [&] { face->WritePixel(0, 0, kTeal); }},
        {"a child shown", [&] { number->object().SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(Shows(Frame(), box->color())) << what;
        EXPECT_FALSE(Shows(Frame(), box->color())) << what << ", the frame after";
    }
}

TEST_F(CachedLayerTest, AnOpaqueBackdropHasAPictureOfTheScreensSizeCopiedInPlace) {
    backdrop->object().AddComponent<CachedLayer>();
    const auto first = Frame();
    EXPECT_TRUE(Shows(first, kSand));
    EXPECT_EQ(FromPictures(first), 0) << "the first frame draws the backdrop as usual";
    EXPECT_TRUE(Shows(Frame(), kSand)) << "the second draws it into its picture";
    const auto still = Frame();
    EXPECT_FALSE(Shows(still, kSand));
    ASSERT_EQ(FromPictures(still), 1);
    const auto shown =
        std::ranges::find_if(still, [](const auto& call) { return call.texture && call.texture->isRenderTexture(); });
    EXPECT_FALSE(shown->blends);
    EXPECT_EQ(shown->texture->size(), Vec2(750, 1334)) << "a texture of its own";

    // While it changes in every frame, as in a fade, it is drawn as usual; once it rests, its picture is made again.
    for (const Color color : {kOlive, kPlum, kSand}) {
        backdrop->SetColor(color);
        const auto changing = Frame();
        EXPECT_TRUE(Shows(changing, color));
        EXPECT_EQ(FromPictures(changing), 0);
    }
    // The first frame without a change draws the backdrop into its picture, and the second only
    // shows it.
    EXPECT_TRUE(Shows(Frame(), kSand));
    EXPECT_FALSE(Shows(Frame(), kSand));
    backdrop->SetColor(kOlive);
    // Lets the frame of the change pass, in which the backdrop is drawn as usual and there is no
    // picture to find.
    Frame();

    /// The size of the picture that shows the backdrop in the next frame, and whether it is blended.
    const auto picture = [&] {
        const auto calls = Frame();
        const auto found = std::ranges::find_if(
            calls, [](const auto& call) { return call.texture && call.texture->isRenderTexture(); });
        // A size of 0 stands for no picture in the frame, which no expected value below matches.
        // The values are copied out because the calls end with the lambda.
        return found == calls.end() ? std::pair(Vec2(0), true) : std::pair(found->texture->size(), found->blends);
    };
    EXPECT_EQ(picture(), std::pair(Vec2(750, 1334), false));
    backdrop->SetColor(kOlive.WithAlpha(0.5f));
    EXPECT_EQ(picture(), std::pair(Vec2(750, 1334), true)) << "see-through, it lies in the shared picture";
    backdrop->SetColor(kOlive);
    // Once opaque again, the backdrop is drawn as usual for a frame, as after any other change of
    // colour, so this result is not looked at.
    picture();
    EXPECT_EQ(picture(), std::pair(Vec2(750, 1334), false)) << "and opaque again, in its own";
}

TEST_F(CachedLayerTest, ABackdropsShadeIsNotDrawnAgainForWhatElseIsWrittenInTheAtlas) {
    AddBox(backdrop, {0, 0, 750, 1334}, Color(0, 0, 0, 0.4f));
    backdrop->object().AddComponent<CachedLayer>();
    // Two frames, as an opaque backdrop gets its picture only in the second.
    Frame();
    Frame();
    EXPECT_FALSE(Shows(Frame(), kSand));
    // The number belongs to the card, which is not cached here and lies outside the backdrop's
    // subtree. Its new glyphs must not count as a change of the shade.
    number->SetText("new words, new glyphs");
    EXPECT_FALSE(Shows(Frame(), kSand));
    EXPECT_FALSE(Shows(Frame(), kSand));
}

TEST_F(CachedLayerTest, WhatAPictureCannotKeepIsDrawnAsUsual) {
    Cache();
    picture->SetMaterial(std::make_shared<Material>("UI/Grey"));
    // The first frame would draw the card in any case; only the next one shows whether it is kept.
    Frame();
    const auto still = Frame();
    EXPECT_TRUE(Shows(still, kTeal)) << "with a material the card is drawn in every frame";
    EXPECT_EQ(FromPictures(still), 0);

    picture->SetMaterial(nullptr);
    picture->SetTexture(std::make_shared<RenderTexture>(4, 4));
    Frame();
    // FromPictures is of no use here, as the card's own image now samples a render texture, so the
    // box's colour decides.
    EXPECT_TRUE(Shows(Frame(), kTeal)) << "a render texture changes under the same mesh";
}

TEST_F(CachedLayerTest, WhatFollowsItsUntilIsDrawnOverThePicture) {
    Cache();
    // The number and the frame after it are now left out of the picture, which keeps the box and
    // the image before them.
    box->object().GetComponent<CachedLayer>()->until = &number->object();
    number->SetColor(kOlive);
    Frame();
    number->SetText("2713");
    const auto changed = Frame();
    EXPECT_FALSE(Shows(changed, kTeal)) << "a change from the until on leaves the picture as it was";
    ASSERT_EQ(FromPictures(changed), 1);
    const auto shown =
        std::ranges::find_if(changed, [](const auto& call) { return call.texture && call.texture->isRenderTexture(); });
    const auto text = std::ranges::find_if(changed, [](const auto& call) { return call.Has(kOlive); });
    ASSERT_NE(text, changed.end()) << "the number is drawn as usual";
    // Both iterators point into the same list of calls, so the smaller one was drawn earlier and
    // lies underneath.
    EXPECT_LT(shown, text) << "over the picture";

    box->SetColor(kSand);
    EXPECT_TRUE(Shows(Frame(), kSand)) << "a change before the until draws the picture anew";
}

TEST_F(CachedLayerTest, GlyphsAddedForAnotherTextLeaveThePictureAsItWas) {
    Cache();
    const Ref<Text> other = AddText(canvas, {400, 900, 300, 40}, "a");
    // Two frames let the card's picture settle before the atlas changes.
    Frame();
    Frame();
    other->SetText("QWXZ jqkv");
    const auto calls = Frame();
    // Without this the test could pass for the wrong reason: if the letters had been in the atlas
    // already, nothing would have been written to it.
    ASSERT_TRUE(std::ranges::any_of(calls, [](const auto& call) { return call.changedRows > 0; }))
        << "the atlas has new glyphs";
    EXPECT_FALSE(Shows(calls, kTeal));
}

TEST_F(CachedLayerTest, ThePicturesTextureHoldsOnlyThePixelsTheyCover) {
    Cache();
    const auto texture = [&] {
        const auto calls = Frame();
        const auto found = std::ranges::find_if(
            calls, [](const auto& call) { return call.texture && call.texture->isRenderTexture(); });
        return found == calls.end() ? Vec2(0) : found->texture->size();
    };
    // The card covers 100.4 to 316.4 across and 200.6 to 432.6 up, and its soft edges a little more.
    const Vec2 one = texture();
    // Whole pixels from 100 to 317 across and from 200 to 433 up make 217 by 233.
    EXPECT_NEAR(one.x, 217, 1);
    EXPECT_NEAR(one.y, 233, 1);

    // A second card over the first lies in a band of its own above the first's, both as high as the two cards.
    const Ref<Image> second = AddBox(canvas, {250, 300, 216, 232}, kPlum);
    second->object().AddComponent<CachedLayer>();
    const Vec2 both = texture();
    // Together the cards span 100 to 466 across, so 366 wide, and 200 to 532 up, so 332 high. Two
    // bands of that height make 664.
    EXPECT_NEAR(both.x, 466 - 100, 2);
    EXPECT_NEAR(both.y, 2 * (532 - 200), 4);
    second->object().SetActive(false);
    EXPECT_EQ(texture(), both) << "it does not shrink while pictures stand";
    box->object().SetActive(false);
    // A size of 0 means that no call of the frame samples a render texture.
    EXPECT_EQ(texture(), Vec2(0)) << "nor stays once none does";
}

/// Draws for real, one pixel to a canvas unit.
class CachedLayerDrawing : public CachedLayerTest {
protected:
    Picture Shot() {
        engine.Step();
        return window.Capture();
    }

    /// The most that any channel of any pixel differs by, in levels.
    static int MostApart(const Picture& a, const Picture& b) {
        // Both pictures must have the same size, as the pixels of b are read at the indices of a.
        // The result is the single worst channel, so one wrong pixel is enough to fail a test.
        int most = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            most = std::max(most, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
        }
        return most;
    }

    // Set up after the base fixture has built the scene, and offscreen, so that captures need no
    // visible window.
    Window window{{.offscreen = true}};
};

TEST_F(CachedLayerDrawing, APictureShowsWhatItsItemsWouldAndFollowsTheirChanges) {
    const Picture plain = Shot();
    Cache();
    // Only the rounding of the translucent edges, blended once more, may differ.
    EXPECT_LE(MostApart(plain, Shot()), 2);
    EXPECT_LE(MostApart(plain, Shot()), 2) << "shown from the picture";

    box->SetColor(kPlum);
    number->SetText("88");
    const Picture changed = Shot();
    // Turning the layer off gives the same scene drawn directly, to compare with what the picture
    // showed after the change.
    box->object().GetComponent<CachedLayer>()->SetEnabled(false);
    EXPECT_LE(MostApart(changed, Shot()), 2);
    // Guards against a comparison of two unchanged images: from teal to plum the red channel of
    // the box alone moves by 128.
    EXPECT_GT(MostApart(plain, changed), 100);
}

TEST_F(CachedLayerDrawing, ACopiedBackdropShowsWhatDrawingItWouldAndFollowsItsChanges) {
    const Picture plain = Shot();
    backdrop->object().AddComponent<CachedLayer>();
    // No tolerance here, unlike for the card: an opaque picture is copied without blending, so
    // nothing is rounded twice.
    EXPECT_EQ(MostApart(plain, Shot()), 0) << "drawn into the picture";
    EXPECT_EQ(MostApart(plain, Shot()), 0) << "copied from it";

    backdrop->SetColor(kOlive);
    const Picture changed = Shot();
    EXPECT_EQ(MostApart(changed, Shot()), 0);
    backdrop->object().GetComponent<CachedLayer>()->SetEnabled(false);
    EXPECT_EQ(MostApart(changed, Shot()), 0) << "as drawn without the picture";
    // Sand to olive moves the blue channel from 120 to 0, well over the limit.
    EXPECT_GT(MostApart(plain, changed), 50);
}

TEST_F(CachedLayerDrawing, OverlappingPicturesAndWhatFollowsAnUntilShowWhatTheirItemsWould) {
    // It overlaps the first card from 250 to 316 across and 300 to 432 up, so the order in which
    // the two pictures are shown can be seen in the pixels.
    const Ref<Image> second = AddBox(canvas, {250, 300, 216, 232}, kPlum);
    second->radius = 18;
    const Ref<Text> label = AddText(second, {16, 30, 184, 30}, "12");
    const Picture plain = Shot();
    Cache();
    second->object().AddComponent<CachedLayer>()->until = &label->object();
    EXPECT_LE(MostApart(plain, Shot()), 2);
    EXPECT_LE(MostApart(plain, Shot()), 2) << "shown from the pictures";

    // The label is the second card's until, so its new text is drawn over a picture that stays as
    // it was.
    label->SetText("3456");
    const Picture changed = Shot();
    // Both layers go off, so that the last capture holds no picture at all.
    box->object().GetComponent<CachedLayer>()->SetEnabled(false);
    second->object().GetComponent<CachedLayer>()->SetEnabled(false);
    EXPECT_LE(MostApart(changed, Shot()), 2);
}

} // namespace
} // namespace drevan
