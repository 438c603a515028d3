/*
 * Checks decoding, block writes, opacity and render texture pooling with tiny pictures and files
 * made in memory. The helpers encode a JPEG, a PNG without alpha and a PNG whose damage passes its
 * checksum, and the tests read them whole, cut short or with bits flipped. The last test follows
 * one render texture through a pool that is static, so its state outlives any single caller.
 */
#include "engine/render/render_texture.h"
#include "support/expected_errors.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace drevan {
namespace {

const Picture kRedUnderBlue{1, 2, {255, 0, 0, 255, 0, 0, 255, 128}};

/// 16 x 16, white above black.
std::string MakeJpeg() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creation itself
    // can report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and may replace it as it grows. The final pointer
    // and size are stored by jpeg_finish_compress, and destroying the compressor does not free the
    // buffer, hence the free below.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = info.image_height = 16;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < 16; ++y) {
        std::vector<unsigned char> row(16, y < 8 ? 255 : 0);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    return file;
}

TEST(Texture, ReadsPngAndJpegWithTheOriginAtTheBottom) {
    const auto png = Texture::FromFile(EncodePng(kRedUnderBlue));
    EXPECT_EQ(png->size(), Vec2(1, 2));
    EXPECT_EQ(png->PixelAt(0, 0), kRed);
    // Far outside the picture, yet it yields the pixel at (0, 1), the top one.
    EXPECT_EQ(png->PixelAt(9, 9), Color::FromBytes(0, 0, 255, 128));

    const auto jpeg = Texture::FromFile(MakeJpeg());
    // Row 2 from the bottom is the file's row 13, which is black; row 13 is the file's row 2,
    // white. The margins allow for lossy compression.
    EXPECT_LT(jpeg->PixelAt(4, 2).g, 0.05f);
    EXPECT_GT(jpeg->PixelAt(4, 13).g, 0.95f);
}

TEST(Texture, RefusesDamagedFilesAtOnce) {
    const std::string png = EncodePng(kRedUnderBlue);
    for (size_t i = 0; i < png.size(); ++i) {
        std::string flipped = png;
        // Each chunk of a PNG carries a checksum, so one flipped bit is found without decoding any
        // pixels.
        flipped[i] ^= 0x10;
        EXPECT_THROW(Texture::FromFile(flipped), DamagedData) << i;
        EXPECT_THROW(Texture::FromFile(png.substr(0, i)), DamagedData) << i;
    }
    const std::string jpeg = MakeJpeg();
    // The longest piece tried lacks three bytes: the two of the end marker and one before it.
    // Adding 2 to i, not subtracting it from the size, cannot wrap below zero.
    for (size_t i = 0; i + 2 < jpeg.size(); ++i) {
        EXPECT_THROW(Texture::FromFile(jpeg.substr(0, i)), DamagedData) << i;
    }
}

TEST(Texture, WritesAndCopiesBlocksWithinItsSides) {
    Texture page(4, 4);
    page.CopyBlock(Texture(kRedUnderBlue), 0, 0, 1, 2, 3, 1);
    EXPECT_EQ(page.PixelAt(3, 1), kRed);
    EXPECT_EQ(page.PixelAt(3, 2).b, 1);
    EXPECT_EQ(page.PixelAt(2, 1), kTransparent);
    // Two rows starting at row 3 would need row 4, and the page ends at 3.
    EXPECT_THROW(page.CopyBlock(Texture(kRedUnderBlue), 0, 0, 1, 2, 3, 3), std::out_of_range);
    // Four pixels need 16 bytes, and this picture has 8.
    EXPECT_THROW(page.Write(0, 0, 2, 2, kRedUnderBlue.pixels), std::out_of_range);
    page.Fill(kRed);
    EXPECT_EQ(page.PixelAt(3, 3), kRed);
}

/// A PNG file with no alpha channel, of one colour.
std::string MakeRgbPng(int width, int height, uint8_t grey) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> pixels(size_t{3} * width * height, grey);
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr));
    file.resize(size);
    return file;
}

/// Spoils the compressed pixels of a PNG file but mends the checksum, so that only decoding finds the fault.
std::string SpoilPixels(std::string file) {
    // A chunk is four bytes of length, four of type, the data, then four of checksum, so the
    // length lies just before the name.
    const size_t chunk = file.find("IDAT") - 4;
    const uint32_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(file.data() + chunk));
    // Keeps the two bytes of the zlib header. The first 0xff after them announces a deflate block
    // of the reserved type 3, which no decoder accepts.
    std::fill_n(file.begin() + chunk + 10, length - 2, '\xff');
    // The checksum covers the type as well as the data, hence the four extra bytes.
    const uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(file.data() + chunk + 4), length + 4);
    png_save_uint_32(reinterpret_cast<png_bytep>(file.data() + chunk + 8 + length), checksum);
    return file;
}

TEST(Texture, KnowsWhenEveryPixelIsOpaque) {
    const Picture opaque{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    EXPECT_TRUE(Texture(opaque).opaque());
    EXPECT_FALSE(Texture(kRedUnderBlue).opaque());
    EXPECT_FALSE(Texture(2, 2).opaque()) << "a new texture is transparent";

    Texture page(2, 2);
    page.Fill(kRed);
    EXPECT_TRUE(page.opaque());
    page.WritePixel(1, 1, Color::FromBytes(0, 0, 255, 254));
    EXPECT_FALSE(page.opaque()) << "one translucent pixel is enough";
    page.Fill(Color::FromBytes(0, 0, 0, 128));
    EXPECT_FALSE(page.opaque());
    page.Write(0, 0, 2, 2, std::vector<uint8_t>(16, 255));
    EXPECT_TRUE(page.opaque());

    Texture coverage(2, 1, TextureFormat::Alpha);
    coverage.Write(0, 0, 2, 1, std::vector<uint8_t>{255, 255});
    EXPECT_TRUE(coverage.opaque());

    const auto file = Texture::FromFile(EncodePng(opaque));
    EXPECT_FALSE(file->opaque()) << "not decoded for the question alone";
    file->TakeChangedRows();
    ASSERT_EQ(file->pixels().size(), 8u);
    file->DropDecodedPixels();
    EXPECT_TRUE(file->opaque()) << "known once decoded, and kept when the pixels are dropped";

    EXPECT_TRUE(Texture::FromFile(MakeRgbPng(4, 4, 90))->opaque()) << "a PNG without alpha says so before decoding";
    const auto spoiled = Texture::FromFile(SpoilPixels(MakeRgbPng(64, 64, 90)));
    EXPECT_TRUE(spoiled->opaque());
    // Must exist before the pixels are asked for: the failed decoding is reported as an error
    // message, not thrown.
    const ExpectedErrors errors;
    spoiled->pixels();
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_FALSE(spoiled->opaque()) << "a picture that cannot be decoded is transparent";
}

TEST(RenderTexture, TemporariesAreReusedOnlyOnceDropped) {
    auto first = RenderTexture::Temporary(8, 8);
    // Watches without owning, so once first is reset only the pool can keep the texture alive.
    const std::weak_ptr<RenderTexture> watched = first;
    const auto second = RenderTexture::Temporary(8, 8);
    EXPECT_NE(first, second);
    first.reset();
    EXPECT_NE(RenderTexture::Temporary(8, 8, 24), watched.lock());
    first = RenderTexture::Temporary(8, 8);
    EXPECT_EQ(first, watched.lock());
    first.reset();
    for (int frame = 0; frame < RenderTexture::kFramesPooledIdle; ++frame) {
        RenderTexture::AgePool();
    }
    EXPECT_EQ(RenderTexture::Temporary(8, 8), watched.lock()) << "kept while it was asked for again in time";
    // Being handed out above restarted the idle count. It survived exactly kFramesPooledIdle
    // agings before; this loop runs one more, and that one frees it.
    for (int frame = 0; frame <= RenderTexture::kFramesPooledIdle; ++frame) {
        RenderTexture::AgePool();
    }
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace drevan
