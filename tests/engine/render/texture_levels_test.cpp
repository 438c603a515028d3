#include "engine/render/drawing_test.h"
#include "engine/render/texture_levels.h"

#include <png.h>

namespace drevan {
namespace {

/// A PNG file of RGBA pixels, bottom row first, stored in one of the simplified writer's formats.
std::string Encoded(const Picture& picture, png_uint_32 format) {
    std::vector<uint8_t> stored;
    const int channels = int(PNG_IMAGE_PIXEL_CHANNELS(format));
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* pixel = &picture.pixels[4 * (size_t(y) * picture.width + x)];
            stored.insert(stored.end(), pixel, pixel + channels);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = format;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, stored.data(), 0, nullptr)) << image.message;
    file.resize(size);
    return file;
}

TEST(TextureLevels, PremultipliesToTheNearestByte) {
    std::vector<uint8_t> pixels;
    for (unsigned colour = 0; colour < 256; ++colour) {
        for (unsigned alpha = 0; alpha < 256; ++alpha) {
            pixels.insert(pixels.end(), {uint8_t(colour), uint8_t(255 - colour), uint8_t(colour / 2), uint8_t(alpha)});
        }
    }
    const std::vector<uint8_t> result = Premultiplied(pixels);
    ASSERT_EQ(result.size(), pixels.size());
    for (size_t at = 0; at < pixels.size(); at += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            const unsigned expected = (pixels[at + channel] * pixels[at + 3] + 127) / 255;
            ASSERT_EQ(result[at + channel], expected)
                << "colour " << int(pixels[at + channel]) << " alpha " << int(pixels[at + 3]);
        }
        ASSERT_EQ(result[at + 3], pixels[at + 3]);
    }
}

TEST(TextureLevels, EachTexelOfTheNextLevelReadsTheLargerOneAtItsCentre) {
    struct Case {
        const char* name;
        TextureLevel level;
        int channels;
        TextureLevel half;
    };
    const Case cases[] = {
        {"two by two", {2, 2, {0, 1, 1, 2}}, 1, {1, 1, {1}}},
        {"four by two, four channels",
         {4, 2, {10, 0, 0, 255, 20, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0,   0,
                 30, 0, 0, 255, 40, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}},
         4,
         {2, 1, {25, 0, 0, 255, 0, 0, 64, 64}}},
        {"three columns into one: the middle one", {3, 2, {0, 4, 6, 0, 2, 6}}, 1, {1, 1, {3}}},
        {"five rows into two: at 0.75 and 3.25", {1, 5, {0, 10, 20, 30, 40}}, 1, {1, 2, {8, 33}}},
        {"one texel wide", {1, 4, {8, 8, 0, 0}}, 1, {1, 2, {8, 0}}},
        {"one texel", {1, 1, {7}}, 1, {1, 1, {7}}},
    };
    for (const Case& test : cases) {
        const TextureLevel half = HalfSize(test.level, test.channels);
        EXPECT_EQ(half.width, test.half.width) << test.name;
        EXPECT_EQ(half.height, test.half.height) << test.name;
        EXPECT_EQ(half.pixels, test.half.pixels) << test.name;
    }
}

TEST(TextureLevels, APictureReadRowByRowHalvesAsTheWholeOneDoes) {
    struct Case {
        const char* name;
        int width;
        int height;
        png_uint_32 format;
        bool opaque;
        bool rowByRow;
    };
    const Case cases[] = {
        {"even sides, translucent", 8, 6, PNG_FORMAT_RGBA, false, true},
        {"odd sides", 7, 5, PNG_FORMAT_RGBA, false, true},
        {"one row", 5, 1, PNG_FORMAT_RGBA, false, true},
        {"one texel", 1, 1, PNG_FORMAT_RGBA, false, true},
        {"an alpha channel, every pixel opaque", 6, 3, PNG_FORMAT_RGBA, true, true},
        {"no alpha channel", 9, 4, PNG_FORMAT_RGB, true, true},
        {"grey: decoded whole", 6, 4, PNG_FORMAT_GA, false, false},
    };
    for (const Case& test : cases) {
        Picture picture{test.width, test.height, {}};
        for (int texel = 0; texel < test.width * test.height; ++texel) {
            const uint8_t shade = uint8_t(texel * 37 % 256);
            picture.pixels.insert(picture.pixels.end(), {shade, uint8_t(255 - shade), uint8_t(texel * 91 % 256),
                                                         test.opaque ? uint8_t(255) : uint8_t(texel * 53 % 256)});
        }
        const std::string file = Encoded(picture, test.format);
        const auto texture = Texture::FromFile(file);
        const std::optional<TextureLevel> half = texture->DecodeHalfSize();
        ASSERT_EQ(half.has_value(), test.rowByRow) << test.name;
        if (!half) {
            continue;
        }
        const TextureLevel expected = HalfSize(
            {.width = test.width, .height = test.height, .pixels = Premultiplied(DecodePicture(file).pixels)}, 4);
        EXPECT_EQ(half->width, expected.width) << test.name;
        EXPECT_EQ(half->height, expected.height) << test.name;
        EXPECT_EQ(half->pixels, expected.pixels) << test.name;
        EXPECT_EQ(texture->opaque(), test.opaque) << test.name;
    }
}

using TextureLevelsDrawingTest = DrawingTest;

TEST_F(TextureLevelsDrawingTest, AShrunkMipmappedPictureShowsTheMeanOfItsTexels) {
    // Red and blue stripes a texel wide, shown at a fraction of their size: every mipmap level must be there, or the
    // picture would sample as black, or as one stripe more than the other. A picture from a file is sent from its own
    // decoded pixels, and one first shown at its size gets its levels when it is first shown shrunk.
    Picture stripes{64, 64, {}};
    for (int texel = 0; texel < 64 * 64; ++texel) {
        const bool red = texel % 2 == 0;
        stripes.pixels.insert(stripes.pixels.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
    }
    const auto sketch = Overlay({});
    for (const bool fromFile : {false, true}) {
        for (const bool shownWholeFirst : {false, true}) {
            const auto texture = fromFile ? Texture::FromFile(EncodePng(stripes)) : std::make_shared<Texture>(stripes);
            const Rect shrunk{0, 0, 5, 5};
            const Rect area = shownWholeFirst ? Rect{0, 0, 64, 64} : shrunk;
            texture->filter = shownWholeFirst ? TextureFilter::Bilinear : TextureFilter::Mipmapped;
            sketch->paint = [&](Painter& painter) { Fill(painter, area, kWhite, {.texture = texture.get()}); };
            window.Capture();
            texture->filter = TextureFilter::Mipmapped;
            sketch->paint = [&](Painter& painter) { Fill(painter, shrunk, kWhite, {.texture = texture.get()}); };
            EXPECT_TRUE(Shows(window.Capture(), 1, 1, {0.5f, 0, 0.5f}, 0.04f)) << fromFile << shownWholeFirst;
            // What was sent leaves the picture as it was.
            EXPECT_TRUE(texture->opaque()) << fromFile << shownWholeFirst;
            EXPECT_TRUE(std::ranges::equal(texture->pixels(), stripes.pixels)) << fromFile << shownWholeFirst;
            // Written over once sent, it is sent again, smaller levels and all.
            texture->Fill(kGreen);
            EXPECT_TRUE(Shows(window.Capture(), 1, 1, {0, 1, 0}, 0.04f)) << fromFile << shownWholeFirst;
        }
    }
}

TEST_F(TextureLevelsDrawingTest, APictureSentAsItsFileIsDecodedShowsEachRowWhereItLies) {
    // Eighty rows, sent a few at a time from the top as the file gives them: drawn at its size, the picture shows as
    // it is, with and without the smaller levels made on the way.
    const Picture noise = Noise(60, 80);
    std::shared_ptr<Texture> texture;
    Overlay([&](Painter& painter) { Fill(painter, {0, 0, 60, 80}, kWhite, {.texture = texture.get()}); });
    for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Mipmapped}) {
        texture = Texture::FromFile(EncodePng(noise));
        texture->filter = filter;
        EXPECT_EQ(window.Capture().pixels, noise.pixels) << int(filter);
        EXPECT_EQ(window.stats().uploads, 1) << int(filter);
        EXPECT_TRUE(texture->opaque()) << int(filter);
    }
}

TEST_F(TextureLevelsDrawingTest, APictureThatEveryDrawShrinksToHalfKeepsNoFullSizeLevel) {
    // Red and blue columns a texel wide: at full size they show apart, from half size down as their mean.
    Picture columns{64, 64, {}};
    for (int texel = 0; texel < 64 * 64; ++texel) {
        const bool red = texel % 2 == 0;
        columns.pixels.insert(columns.pixels.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
    }
    const Color mean{0.5f, 0, 0.5f};
    const auto texture = Texture::FromFile(EncodePng(columns));
    texture->filter = TextureFilter::Mipmapped;
    Rect area{0, 0, 32, 32};
    Overlay([&](Painter& painter) { Fill(painter, area, kWhite, {.texture = texture.get()}); });
    texture->NoteShownAt(0.5f);
    EXPECT_TRUE(Shows(window.Capture(), 1, 1, mean, 0.04f));
    area = {0, 0, 5, 5};
    EXPECT_TRUE(Shows(window.Capture(), 1, 1, mean, 0.04f)) << "its smaller levels are there";

    // Drawn whole by a draw that does not say so, it shows what its first level kept holds.
    area = {0, 0, 64, 64};
    EXPECT_TRUE(Shows(window.Capture(), 10, 1, mean, 0.04f));
    texture->NoteShownAt(1);
    const Picture whole = window.Capture();
    EXPECT_TRUE(Shows(whole, 10, 1, kRed)) << "sent again from its file, full size and all";
    EXPECT_TRUE(Shows(whole, 11, 1, kBlue));
    EXPECT_EQ(window.stats().uploads, 1);
}

} // namespace
} // namespace drevan
