#include "engine/render/drawing_test.h"

#include <GLES3/gl3.h>

#include "engine/core/clock.h"
#include "engine/render/gl/gl_painter.h"

#include "engine/render/held_workers.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/render_texture.h"

namespace drevan {
namespace {

constexpr int kSide = 16;
/// How long a picture goes undrawn before it may be let go.
constexpr int kLongUndrawn = 2 * Clock::kFrameRate;

/// A window whose GPU keeps two pictures of 16 x 16 texels when some have gone undrawn for a while.
class KeptPicturesTest : public DrawingTest {
protected:
    KeptPicturesTest() : DrawingTest({.keptPictureBytes = 2 * size_t{4} * kSide * kSide}) {
        Overlay([this](Painter& painter) {
            for (const Texture* texture : _shown) {
                Fill(painter, kWhole, kWhite, {.texture = texture});
            }
        });
    }

    /// A picture from a file, whose decoded pixels go once it is uploaded.
    static std::shared_ptr<Texture> PictureOf(Color color) {
        const ByteColor bytes = ByteColor::From(color);
        std::vector<uint8_t> pixels;
        for (int i = 0; i < kSide * kSide; ++i) {
            pixels.insert(pixels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
        }
        return Texture::FromFile(EncodePng({kSide, kSide, std::move(pixels)}));
    }

    GlPainter& painter() { return static_cast<GlPainter&>(window.painter()); }

    /// Lets `frames` go by undrawn, then draws the textures, the last on top, and answers the uploads it took.
    int DrawAfter(int frames, std::vector<std::shared_ptr<Texture>> shown) {
        engine.StepFrames(frames);
        _shown.clear();
        for (const auto& texture : shown) {
            _shown.push_back(texture.get());
        }
        window.Draw();
        return window.stats().uploads;
    }

    struct Primaries {
        std::shared_ptr<Texture> red, green, blue;
    };
    /// Red, green a frame later and blue after a long while, each uploaded as it is drawn: the kept bytes hold two of
    /// them, so that the blue one has the red one, undrawn the longest, let go.
    Primaries DrawPrimariesInTurn(int redAfter) {
        Primaries drawn{PictureOf(kRed), PictureOf(kGreen), PictureOf(kBlue)};
        EXPECT_EQ(DrawAfter(redAfter, {drawn.red}), 1);
        EXPECT_EQ(DrawAfter(1, {drawn.green}), 1);
        EXPECT_EQ(DrawAfter(kLongUndrawn, {drawn.blue}), 1);
        return drawn;
    }

private:
    std::vector<const Texture*> _shown;
};

TEST_F(KeptPicturesTest, PastTheKeptBytesANewPictureLetsGoOfThoseUndrawnTheLongest) {
    const auto [red, green, blue] = DrawPrimariesInTurn(0);
    const auto white = PictureOf(kWhite);
    EXPECT_EQ(DrawAfter(0, {green}), 0) << "letting go of the red one made room enough";
    EXPECT_EQ(DrawAfter(0, {red}), 1) << "uploaded again from its file";
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));

    // Past the kept bytes, but every picture was drawn lately.
    EXPECT_EQ(DrawAfter(kLongUndrawn - 1, {white}), 1);
    EXPECT_EQ(DrawAfter(0, {red, green, blue}), 0) << "none let go";
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kBlue));
}

TEST_F(KeptPicturesTest, APictureSentAheadIsKeptUntilItsFirstDraw) {
    const auto ahead = PictureOf(kRed);
    {
        HeldWorkers held;
        PreparedTextures::Shared().Prepare(ahead);
    }
    EXPECT_EQ(DrawAfter(0, {}), 1) << "sent ahead";
    EXPECT_EQ(DrawAfter(kLongUndrawn, {PictureOf(kGreen), PictureOf(kBlue)}), 2);
    EXPECT_EQ(DrawAfter(0, {ahead}), 0);

    // Drawn once, it is like any other.
    EXPECT_EQ(DrawAfter(kLongUndrawn, {PictureOf(kGreen), PictureOf(kBlue)}), 2);
    EXPECT_EQ(DrawAfter(0, {ahead}), 1);
}

TEST_F(KeptPicturesTest, TheScenesOwnPicturesStandApartFromTheKeptBytes) {
    const auto home = PictureOf(kWhite);
    EXPECT_EQ(DrawAfter(0, {home}), 1);
    // As a scene that holds it begins.
    painter().BeginScene(std::vector<std::shared_ptr<const Texture>>{home});
    const auto [red, green, blue] = DrawPrimariesInTurn(1);
    EXPECT_EQ(DrawAfter(0, {home, green, blue}), 0) << "the red one made room, not the scene's own, undrawn longer";
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kBlue));
    EXPECT_EQ(DrawAfter(1, {red}), 1);

    // As the next scene begins, holding none of them, it makes room like any other.
    painter().BeginScene({});
    EXPECT_EQ(DrawAfter(kLongUndrawn, {PictureOf(kRed)}), 1);
    EXPECT_EQ(DrawAfter(0, {home}), 1) << "uploaded again from its file";
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kWhite));
}

TEST_F(KeptPicturesTest, APictureThatGoesIsFreedAtTheNextFrameThoughNoneIsDrawn) {
    auto picture = PictureOf(kRed);
    DrawAfter(0, {picture});
    GLint copy = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &copy);
    ASSERT_TRUE(glIsTexture(GLuint(copy)));
    engine.StepFrames(1);
    EXPECT_TRUE(glIsTexture(GLuint(copy))) << "kept while the picture lives";
    picture.reset();
    engine.StepFrames(1);
    EXPECT_FALSE(glIsTexture(GLuint(copy)));
}

/// A glyph atlas, written both by the work of the frame's first wait and after it: a read-back of a target, or the
/// work done where the overlays begin, after a draw or before any.
class WrittenAtlasTest : public DrawingTest {
protected:
    enum class Wait { ReadBack, Work, WorkAfterADraw };

    WrittenAtlasTest() {
        Overlay([this](Painter& painter) {
            if (_writes) {
                painter.workWhileDrawn = [this] { WriteBand(0); };
                if (_wait == Wait::ReadBack) {
                    painter.ReadPixels(_target.get());
                } else {
                    if (_wait == Wait::WorkAfterADraw) {
                        Fill(painter, {0, 0, 8, 8}, kBlue);
                    }
                    painter.DoWorkWhileDrawn();
                }
                _uploadsByReadBack = painter.stats.uploads;
                WriteBand(3 * kSide);
            }
            Fill(painter, kWhole, kRed, {.texture = _atlas.get()});
        });
    }

    void WriteBand(int firstRow) {
        _atlas->Write(0, firstRow, kSide, kSide, std::vector<uint8_t>(size_t{kSide} * kSide, 255));
    }

    std::shared_ptr<Texture> _atlas = std::make_shared<Texture>(kSide, 4 * kSide, TextureFormat::Alpha);
    std::shared_ptr<RenderTexture> _target = std::make_shared<RenderTexture>(8, 8);
    bool _writes = false;
    Wait _wait = Wait::ReadBack;
    /// The uploads by the end of the wait.
    int _uploadsByReadBack = -1;
};

TEST_F(WrittenAtlasTest, RowsWrittenBeforeAReadBackAreSentWithItAndThoseAfterItAtTheDraw) {
    window.Draw();
    _writes = true;
    const Picture shown = window.Capture();
    EXPECT_EQ(_uploadsByReadBack, 1) << "the first band, sent as the target was read";
    EXPECT_EQ(window.stats().uploads, 2) << "the last band, sent as the atlas was drawn";
    EXPECT_TRUE(Shows(shown, 30, 8, kRed));
    EXPECT_TRUE(Shows(shown, 30, 72, kRed));
    EXPECT_FALSE(Shows(shown, 30, 40, kRed)) << "rows never written stay clear";
}

TEST_F(WrittenAtlasTest, RowsWrittenBeforeTheFrameDrawsAnythingAreSentAtOnceAndOtherwiseAtTheDraw) {
    window.Draw();
    _writes = true;
    for (const auto [wait, sentAtOnce] : {std::pair{Wait::Work, true}, {Wait::WorkAfterADraw, false}}) {
        _wait = wait;
        window.Draw();
        EXPECT_EQ(_uploadsByReadBack, sentAtOnce ? 1 : 0) << "the first band, waiting for nothing drawn";
        EXPECT_EQ(window.stats().uploads, sentAtOnce ? 2 : 1) << "the rest, sent as the atlas was drawn";
        const Picture shown = window.Capture();
        EXPECT_TRUE(Shows(shown, 30, 8, kRed));
        EXPECT_TRUE(Shows(shown, 30, 72, kRed));
    }
}

} // namespace
} // namespace drevan
