/*
 * Keeps an image either as plain bytes or as a compressed file that can give those bytes again,
 * and moves between the two on demand. Reading goes through pixels(), which decodes when the bytes
 * are absent, so even const methods change the cached state. Writing goes through BeginWrite,
 * which first brings the bytes in and then lets go of the file, since the two no longer agree. The
 * calls for the back end free, hand over or stream pixels while the file remains, and opacity is
 * noted along the way so that asking for it need not decode.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/picture_workers.h"

namespace drevan {
namespace {

// Subtracting the offset from the side, rather than adding the block's size to it, cannot overflow
// once the offset is known not to be negative. An empty block at the far edge passes.
void CheckBlock(const Texture& texture, int x, int y, int width, int height) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > texture.width() - x || height > texture.height() - y) {
        throw std::out_of_range("the block lies outside the texture");
    }
}

/// Whether every `step`th byte, from the last of the first step, is 255: the alpha of each pixel.
bool AllOpaque(std::span<const uint8_t> pixels, int step) {
    for (size_t i = size_t(step) - 1; i < pixels.size(); i += size_t(step)) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace

// Allocates nothing: pixels() makes the zeroed bytes when first asked, and the default opacity,
// Translucent, already describes them.
Texture::Texture(int width, int height, TextureFormat format) : _width(width), _height(height), _format(format) {
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
        throw std::invalid_argument("a texture's sides must lie in 1..8192");
    }
}

Texture::Texture(Picture picture) : Texture(picture.width, picture.height) {
    _pixels = std::move(picture.pixels);
    _pixels.resize(size_t{4} * _width * _height);
    // Replaces the default Translucent, which opaque() would take as settled without looking at
    // the pixels.
    _opacity = Opacity::Unknown;
}

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
    const std::optional<PngHeader> header = InspectPng(file);
    if (!header) {
        // A JPEG has no checksums: only decoding shows whether it is whole.
        return std::make_shared<Texture>(DecodePicture(file));
    }
    auto texture = std::make_shared<Texture>(header->size.width, header->size.height);
    texture->_file = std::make_shared<const std::string>(std::move(file));
    // A PNG that may hold alpha can still be opaque in every pixel, so it stays Unknown until its
    // pixels are seen.
    texture->_opacity = header->opaque ? Opacity::Opaque : Opacity::Unknown;
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Picture{1, 1, {255, 255, 255, 255}});
    return white;
}

std::span<const uint8_t> Texture::pixels() const {
    if (_pixels.empty() && _file) {
        std::string error;
        // Emptying _pending as it is taken lets a later call, after the pixels were dropped,
        // decode from the file again.
        if (const std::shared_ptr<PendingPicture> pending = std::exchange(_pending, nullptr)) {
            _pixels = pending->Take(error);
        } else {
            try {
                _pixels = DecodePicture(*_file).pixels;
            } catch (const DamagedData& damage) {
                error = damage.what();
            }
        }
        if (!error.empty()) {
            Log::Error("{}: {}", assetName(), error);
            // Its transparent pixels are its own now: the file would only fail again.
            _file.reset();
            _opacity = Opacity::Translucent;
        }
    }
    // Gives zeroed bytes to a texture that has none yet; where the right number is there already,
    // it changes nothing.
    _pixels.resize(size_t{1} * _width * _height * bytesPerPixel());
    return _pixels;
}

bool Texture::opaque() const {
    // With the pixels still in the file the answer is false for now and Unknown stays, so a later
    // call can settle it.
    if (_opacity == Opacity::Unknown && !(_pixels.empty() && _file)) {
        _opacity = AllOpaque(pixels(), bytesPerPixel()) ? Opacity::Opaque : Opacity::Translucent;
    }
    return _opacity == Opacity::Opaque;
}

void Texture::DecodeAhead() const {
    // The back end, while it holds a copy, needs no pixels; once it has let go, they are decoded again.
    if (!_pixels.empty() || !_file || _pending || _identity.copied()) {
        return;
    }
    // The worker shares ownership of the file's bytes, so they outlive a reset of _file here.
    _pending = std::make_shared<PendingPicture>(_file, size_t{1} * _width * _height * bytesPerPixel());
    PictureWorkers::Decode(_pending);
}

bool Texture::isDecoding() const {
    return _pending && !_pending->finished();
}

Color Texture::PixelAt(int x, int y) const {
    // Row by row from the bottom: in a 4 by 4 texture, (-1, 9) is clamped to (0, 3) and reads
    // pixel 12.
    const size_t index = size_t{1} * std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1);
    const uint8_t* pixel = &pixels()[index * bytesPerPixel()];
    if (_format == TextureFormat::Alpha) {
        return ByteColor{255, 255, 255, pixel[0]}.ToColor();
    }
    return ByteColor{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
}

void Texture::WritePixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        const ByteColor packed = ByteColor::From(color);
        const uint8_t bytes[] = {packed.r, packed.g, packed.b, packed.a};
        // The last bytes of the packed colour fit both formats: all four for Rgba, the alpha alone
        // for Alpha.
        Write(x, y, 1, 1, std::span(bytes).last(bytesPerPixel()));
    }
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> rows) {
    CheckBlock(*this, x, y, width, height);
    const size_t rowBytes = size_t{1} * width * bytesPerPixel();
    if (rows.size() < rowBytes * height) {
        throw std::out_of_range("too few pixels for the block");
    }
    uint8_t* first = BeginWrite(y, height);
    bool opaqueBlock = true;
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        const std::span<const uint8_t> from = rows.subspan(row * rowBytes, rowBytes);
        // BeginWrite's pointer is at the start of row y, so rows count from the block: in an Rgba
        // texture 100 wide, row 2 of a block at x 3 starts at byte (2 * 100 + 3) * 4 = 812.
        std::ranges::copy(from, first + (row * _width + x) * bytesPerPixel());
        opaqueBlock = opaqueBlock && AllOpaque(from, bytesPerPixel());
    }
    if (width == _width && height == _height) {
        // A block that covers the texture settles its opacity. A smaller one can only take opacity
        // away: an opaque block says nothing of the pixels around it.
        _opacity = opaqueBlock ? Opacity::Opaque : Opacity::Translucent;
    } else if (!opaqueBlock) {
        _opacity = Opacity::Translucent;
    }
}

void Texture::CopyBlock(const Texture& source, int sourceX, int sourceY, int width, int height, int x, int y) {
    if (source._format != _format || &source == this) {
        throw std::invalid_argument("a block comes from another texture of the same format");
    }
    // Both blocks are checked before the first row is written, so a bad one leaves this texture
    // unchanged.
    CheckBlock(source, sourceX, sourceY, width, height);
    CheckBlock(*this, x, y, width, height);
    for (int row = 0; row < height; ++row) {
        const size_t first = (size_t{1} * (sourceY + row) * source._width + sourceX) * bytesPerPixel();
        // Source rows are spaced by the source's width, not the block's, so each goes separately;
        // Write ignores what follows the row in the span.
        Write(x, y + row, width, 1, source.pixels().subspan(first));
    }
}

void Texture::Fill(Color color) {
    BeginWrite(0, _height);
    WritePixel(0, 0, color);
    // Each byte copies the one a pixel before it, so the loop must run upwards to carry the first
    // pixel through to the end.
    for (size_t i = bytesPerPixel(); i < _pixels.size(); ++i) {
        _pixels[i] = _pixels[i - bytesPerPixel()];
    }
    _opacity = _pixels.back() == 255 ? Opacity::Opaque : Opacity::Translucent;
}

Texture::ChangedRows Texture::TakeChangedRows() const {
    return std::exchange(_changed, {});
}

void Texture::DropDecodedPixels() const {
    if (_file) {
        // Opacity has to be worked out while the pixels are still here; afterwards it could not be
        // told without decoding again.
        opaque();
        // Assigning a new vector gives the memory back, which clear() would not.
        _pixels = std::vector<uint8_t>();
    }
}

std::vector<uint8_t> Texture::TakeDecodedPixels() const {
    if (!_file) {
        return {};
    }
    pixels();
    if (!_file) {
        return {}; // It could not be decoded: its transparent pixels are its own now.
    }
    opaque();
    return std::exchange(_pixels, {});
}

bool Texture::DecodeRows(FunctionRef<void(std::span<const uint8_t>)> row) const {
    if (!_file || !_pixels.empty() || _pending || _format != TextureFormat::Rgba) {
        return false;
    }
    // An opaque pixel keeps its colour: a picture known to be opaque needs no premultiplying.
    const bool premultiplies = _opacity != Opacity::Opaque;
    std::vector<uint8_t> premultiplied(premultiplies ? size_t{4} * _width : 0);
    bool opaque = true;
    try {
        const bool read = ReadPngRows(*_file, [&](std::span<const uint8_t> decoded) {
            if (!premultiplies) {
                row(decoded);
                return;
            }
            opaque = opaque && AllOpaque(decoded, 4);
            // The decoded row is read-only, so the colours are multiplied in a buffer reused for
            // each row: (200, 100, 50, 128) becomes (100, 50, 25, 128).
            std::ranges::copy(decoded, premultiplied.begin());
            Premultiply(premultiplied);
            row(premultiplied);
        });
        if (!read) {
            return false;
        }
    } catch (const DamagedData&) {
        // Rows given before the damage came are sent again, whole, from what the whole decoding makes of it, which
        // says what is wrong with it.
        return false;
    }
    // Reached after a complete read, since some rows alone cannot show that the whole picture is
    // opaque.
    if (_opacity == Opacity::Unknown) {
        _opacity = opaque ? Opacity::Opaque : Opacity::Translucent;
    }
    return true;
}

std::optional<TextureLevel> Texture::DecodeHalfSize() const {
    std::optional<RowHalver> halver;
    const bool decoded = DecodeRows([&](std::span<const uint8_t> row) {
        if (!halver) {
            // Made at the first row, so a refusal by DecodeRows costs no buffers.
            halver.emplace(_width, _height, 4);
        }
        halver->Add(row);
    });
    if (!decoded || !halver) {
        return std::nullopt;
    }
    return halver->Take();
}

uint8_t* Texture::BeginWrite(int firstRow, int rows) {
    // Must come before the file is let go: a partial write needs the old pixels around it.
    pixels();
    ++_writes;
    _file.reset();
    // One range covers old and new changes and any rows between: {10, 5} joined with rows 2 to 4
    // gives {2, 13}. An empty range is left out of the minimum, as its first of 0 would stretch
    // the result down to row 0.
    const int first = _changed.count > 0 ? std::min(_changed.first, firstRow) : firstRow;
    const int end = std::max(_changed.first + _changed.count, firstRow + rows);
    _changed = {first, end - first};
    return _pixels.data() + size_t{1} * firstRow * _width * bytesPerPixel();
}

} // namespace drevan
