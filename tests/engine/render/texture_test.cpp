#include "engine/render/render_texture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace drevan {
namespace {

const Picture kRedUnderBlue{1, 2, {255, 0, 0, 255, 0, 0, 255, 128}};

/// 16 x 16, white above black.
std::string MakeJpeg() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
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
    EXPECT_EQ(png->PixelAt(9, 9), Color::FromBytes(0, 0, 255, 128));

    const auto jpeg = Texture::FromFile(MakeJpeg());
    EXPECT_LT(jpeg->PixelAt(4, 2).g, 0.05f);
    EXPECT_GT(jpeg->PixelAt(4, 13).g, 0.95f);
}

TEST(Texture, RefusesDamagedFilesAtOnce) {
    const std::string png = EncodePng(kRedUnderBlue);
    for (size_t i = 0; i < png.size(); ++i) {
        std::string flipped = png;
        flipped[i] ^= 0x10;
        EXPECT_THROW(Texture::FromFile(flipped), DamagedData) << i;
        EXPECT_THROW(Texture::FromFile(png.substr(0, i)), DamagedData) << i;
    }
    const std::string jpeg = MakeJpeg();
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
    EXPECT_THROW(page.CopyBlock(Texture(kRedUnderBlue), 0, 0, 1, 2, 3, 3), std::out_of_range);
    EXPECT_THROW(page.Write(0, 0, 2, 2, kRedUnderBlue.pixels), std::out_of_range);
    page.Fill(kRed);
    EXPECT_EQ(page.PixelAt(3, 3), kRed);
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
}

TEST(RenderTexture, TemporariesAreReusedOnlyOnceDropped) {
    auto first = RenderTexture::Temporary(8, 8);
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
    for (int frame = 0; frame <= RenderTexture::kFramesPooledIdle; ++frame) {
        RenderTexture::AgePool();
    }
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace drevan
