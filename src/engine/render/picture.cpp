/*
 * Decodes PNG and JPEG files into four-byte RGBA pixels and encodes such pixels as PNG. A Picture
 * keeps its bottom row first while the files run from the top, so the whole-picture decoders and
 * the encoder turn the rows over; ReadPngRows hands them on in file order. PngReader and EncodePng
 * learn of errors from return values, whereas PngRowReader and JpegReader get them by a long jump
 * that Guarded turns into an exception.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace drevan {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

PictureSize CheckedSize(uint32_t width, uint32_t height) {
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
        throw DamagedData("the picture is empty or too large");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// The size must have passed CheckedSize. Starting from size_t{4} keeps the product from being
// worked out in int.
Picture BlankPicture(PictureSize size) {
    return {size.width, size.height, std::vector<uint8_t>(size_t{4} * size.width * size.height)};
}

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

void CheckPngChunks(std::string_view file) {
    constexpr size_t kFrameBytes = 12; // Length, type and checksum.
    std::string_view rest = file.substr(kPngSignature.size());
    while (rest.size() >= kFrameBytes && BigEndianAt(rest, 0) <= rest.size() - kFrameBytes) {
        const uint32_t length = BigEndianAt(rest, 0);
        // The checksum covers the type and the data but not the length. For a length of 13 it runs
        // over 17 bytes from offset 4 and is stored at offset 21, and the next chunk starts at 25.
        if (crc32(0, reinterpret_cast<const Bytef*>(rest.data() + 4), length + 4) != BigEndianAt(rest, length + 8)) {
            throw DamagedData("the PNG picture fails its checksum");
        }
        if (rest.substr(4, 4) == "IEND") {
            return;
        }
        rest.remove_prefix(length + kFrameBytes);
    }
    throw DamagedData("the PNG picture is cut short");
}

/// A PNG file whose header has been read.
class PngReader {
public:
    explicit PngReader(std::string_view file) {
        _image.version = PNG_IMAGE_VERSION;
        Check(png_image_begin_read_from_memory(&_image, file.data(), file.size()));
    }
    ~PngReader() { png_image_free(&_image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    PictureSize size() const { return CheckedSize(_image.width, _image.height); }
    /// The reader reports a transparent colour as an alpha channel.
    bool opaque() const { return (_image.format & PNG_FORMAT_FLAG_ALPHA) == 0; }

    // Ask opaque() before this, as the format is overwritten here by one with alpha. The negative
    // stride stores the rows bottom first.
    Picture Decode() {
        Picture picture = BlankPicture(size());
        _image.format = PNG_FORMAT_RGBA;
        Check(png_image_finish_read(&_image, nullptr, picture.pixels.data(), -4 * picture.width, nullptr));
        return picture;
    }

private:
    void Check(int succeeded) const {
        if (!succeeded) {
            throw DamagedData(std::string("damaged PNG picture: ") + _image.message);
        }
    }

    png_image _image{};
};

/// A PNG file read a row at a time. The library reports errors by a long jump, so every call into it goes through
/// Guarded, with no destructor on the stack in between.
class PngRowReader {
public:
    explicit PngRowReader(std::string_view file) : _rest(file) {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, [](png_structp, png_const_charp) {});
        if (!_png || !(_info = png_create_info_struct(_png))) {
            png_destroy_read_struct(&_png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(_png, this, &ReadBytes);
    }
    ~PngRowReader() { png_destroy_read_struct(&_png, &_info, nullptr); }
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // Hands over rows from the top, all in one buffer that the next row overwrites. Damage further
    // on in the file may show only after some rows have been handed over.
    bool Read(FunctionRef<void(std::span<const uint8_t>)> row) {
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        bool plain = false;
        Guarded([&] {
            png_read_info(_png, _info);
            width = png_get_image_width(_png, _info);
            height = png_get_image_height(_png, _info);
            const int type = png_get_color_type(_png, _info);
            // Keeps this value when the file has no gamma chunk, so such a file counts as sRGB. A
            // stored 45000 is off by 455 and passes; 100000 does not.
            png_fixed_point gamma = kSrgbGamma;
            png_get_gAMA_fixed(_png, _info, &gamma);
            // The one transformation that the whole-file reader makes of such a file is to give it an alpha channel.
            plain = png_get_bit_depth(_png, _info) == 8 &&
                    (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                    png_get_interlace_type(_png, _info) == PNG_INTERLACE_NONE &&
                    !png_get_valid(_png, _info, PNG_INFO_tRNS) && !png_get_valid(_png, _info, PNG_INFO_iCCP) &&
                    std::abs(gamma - kSrgbGamma) <= kSameGamma;
            if (plain && type == PNG_COLOR_TYPE_RGB) {
                // Gives RGB rows an opaque fourth byte, so that they fill the row buffer as RGBA
                // rows do. It has to be asked for before the update call below.
                png_set_filler(_png, 0xFF, PNG_FILLER_AFTER);
            }
            png_read_update_info(_png, _info);
        });
        if (!plain) {
            return false;
        }
        // Made outside Guarded, as a long jump would skip its destructor. The callback runs
        // outside too, so it may throw or own objects.
        std::vector<uint8_t> bytes(size_t{4} * CheckedSize(width, height).width);
        for (png_uint_32 y = 0; y < height; ++y) {
            Guarded([&] { png_read_row(_png, bytes.data(), nullptr); });
            row(bytes);
        }
        return true;
    }

private:
    /// A file's gamma as the PNG format writes it, in hundred-thousandths: sRGB's, and near enough to it that the
    /// whole-file reader takes it for sRGB's.
    static constexpr png_fixed_point kSrgbGamma = 45455;
    static constexpr png_fixed_point kSameGamma = 1000;

    static void ReadBytes(png_structp png, png_bytep out, size_t count) {
        auto* reader = static_cast<PngRowReader*>(png_get_io_ptr(png));
        if (count > reader->_rest.size()) {
            png_error(png, "the file is cut short");
        }
        std::memcpy(out, reader->_rest.data(), count);
        reader->_rest.remove_prefix(count);
    }

    [[noreturn]] static void Fail(png_structp png, png_const_charp message) {
        auto* reader = static_cast<PngRowReader*>(png_get_error_ptr(png));
        // Copied before the jump, since the text may lie in a stack frame that the jump discards.
        reader->_message = message;
        std::longjmp(reader->_escape, 1);
    }

    template <class Calls>
    void Guarded(const Calls& calls) {
        // Zero at first, and one when Fail jumps back here; the exception then starts in this
        // frame and does not cross the library's. Each call sets _escape anew, because jumping
        // into a frame that has returned is undefined.
        if (setjmp(_escape) != 0) {
            throw DamagedData("damaged PNG picture: " + _message);
        }
        calls();
    }

    std::string_view _rest;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    std::jmp_buf _escape{};
    std::string _message;
};

/// Decodes a JPEG file. The library reports errors by a long jump, so every call into it goes through Guarded,
/// with no destructor on the stack in between.
class JpegReader {
public:
    JpegReader() {
        // Set up before jpeg_create_decompress, which may itself report an error and leaves the
        // error handler and client data in place.
        _info.err = jpeg_std_error(&_errors);
        _info.client_data = this;
        _errors.error_exit = &Fail;
        // A warning means that it would make pixels up.
        _errors.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) {
                Fail(info);
            }
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&_info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    Picture Decode(std::string_view file) {
        Guarded([&] {
            jpeg_create_decompress(&_info);
            jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
            jpeg_read_header(&_info, TRUE);
        });
        // Made between the two guarded steps: its size comes from the header, and no jump may pass
        // over its destructor.
        Picture picture = BlankPicture(CheckedSize(_info.image_width, _info.image_height));
        Guarded([&] {
            // Reading the header sets a default colour space, so this must come after it and
            // before the start. The library fills alpha with 255.
            _info.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&_info);
            for (int y = picture.height - 1; y >= 0; --y) {
                JSAMPROW row = picture.pixels.data() + size_t{4} * picture.width * y;
                jpeg_read_scanlines(&_info, &row, 1);
            }
        });
        return picture;
    }

private:
    [[noreturn]] static void Fail(j_common_ptr info) {
        auto* reader = static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader->_message);
        std::longjmp(reader->_escape, 1);
    }

    template <class Calls>
    void Guarded(const Calls& calls) {
        if (setjmp(_escape) != 0) {
            throw DamagedData(std::string("damaged JPEG picture: ") + _message);
        }
        calls();
    }

    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _escape{};
    char _message[JMSG_LENGTH_MAX]{};
};

} // namespace

// Coordinates outside move to the nearest edge: in a 2 by 2 picture, At(5, -1) reads x = 1, y = 0,
// at byte 4. A picture without pixels makes at() throw.
Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &pixels.at(
        4 * (size_t{1} * std::clamp(y, 0, std::max(height - 1, 0)) * width + std::clamp(x, 0, std::max(width - 1, 0))));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::optional<PngHeader> InspectPng(std::string_view file) {
    if (!file.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    // The reader below goes no further than the header, so damage in the pixel data is found here,
    // by checksum and without decoding.
    CheckPngChunks(file);
    const PngReader reader(file);
    return PngHeader{reader.size(), reader.opaque()};
}

Picture DecodePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) {
        return PngReader(file).Decode();
    }
    if (file.starts_with(kJpegSignature)) {
        return JpegReader().Decode(file);
    }
    throw DamagedData("neither a PNG nor a JPEG picture");
}

// False is returned before any row is handed over, so the caller can still turn to DecodePicture.
bool ReadPngRows(std::string_view file, FunctionRef<void(std::span<const uint8_t>)> row) {
    if (!file.starts_with(kPngSignature)) {
        throw DamagedData("not a PNG picture");
    }
    return PngRowReader(file).Read(row);
}

std::string EncodePng(const Picture& picture) {
    // The library is not told how many bytes there are, so it would read past the end of a short
    // buffer.
    if (picture.pixels.size() != size_t{4} * picture.width * picture.height) {
        throw std::invalid_argument("the picture's size and its pixels disagree");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound, so one write is enough; the call then sets size to the bytes used, and the
    // string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, picture.pixels.data(), -4 * picture.width, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG picture: ") + image.message);
    }
    file.resize(size);
    return file;
}

} // namespace drevan
