#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/render/gpu_identity.h"
#include "engine/render/picture.h"
#include "engine/render/texture_levels.h"

namespace drevan {

enum class TextureFormat {
    Rgba,  ///< Four bytes a pixel, straight alpha.
    Alpha, ///< One byte a pixel; reads as white with that alpha.
};
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter {
    Nearest,
    Bilinear,
    Mipmapped, ///< For pictures shown at less than half their size.
};

/// Pixels to draw with. The origin is the bottom left corner, for pixels as for texture coordinates.
class PendingPicture;

class Texture : public Asset {
public:
    /// The rows written since the back end last looked.
    struct ChangedRows {
        int first = 0;
        int count = 0;
    };

    /// A transparent texture. Throws std::invalid_argument for a side below 1 or above kMaxPictureSide.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture(Picture picture);

    /// From a PNG or JPEG file. A PNG is checked now and decoded when first needed, or ahead. Throws DamagedData.
    static std::shared_ptr<Texture> FromFile(std::string file);
    /// One shared white pixel.
    static const std::shared_ptr<Texture>& White();

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    TextureFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == TextureFormat::Alpha ? 1 : 4; }

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;

    /// All rows, bottom one first. A picture that cannot be decoded is transparent, and said so once in the log.
    std::span<const uint8_t> pixels() const;
    /// Whether every pixel is known to be fully opaque, so that what is drawn with it needs no blending. A picture
    /// file not yet decoded is not known to be, unless it is a PNG without alpha; nor is a texture that was partly
    /// transparent, until it is written over whole.
    bool opaque() const;
    /// Has the file decoded on a worker thread, unless its pixels are there, on their way or with the back end.
    void DecodeAhead() const;
    /// Whether a worker is decoding it still, so that `pixels` would wait.
    bool isDecoding() const;
    /// Coordinates outside the texture read its nearest edge.
    Color PixelAt(int x, int y) const;
    /// A pixel outside the texture is ignored.
    void WritePixel(int x, int y, Color color);
    /// Replaces a block by tightly packed rows in this texture's format, bottom row first.
    /// Throws std::out_of_range when the block does not fit or `rows` is too short.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> rows);
    /// Copies a block from a texture of the same format. Throws std::out_of_range like Write.
    void CopyBlock(const Texture& source, int sourceX, int sourceY, int width, int height, int x, int y);
    void Fill(Color color);

    /// Says that a draw shows it at `scale` pixels a texel across, where that draw shows it largest.
    void NoteShownAt(float scale) const { _largestShown = std::max(_largestShown, scale); }
    /// Whether every draw that said shows it at half its size or less, so that none reads its full-size mipmap level.
    /// False until one says.
    bool shownAtHalfOrLess() const { return _largestShown > 0 && _largestShown <= kHalfSize; }

    virtual bool isRenderTexture() const { return false; }
    /// Counts the writes to its pixels, so that a picture made from it can tell that it shows them no longer.
    uint64_t writes() const { return _writes; }
    const GpuIdentity& identity() const { return _identity; }
    /// For the back end, which uploads only these rows.
    ChangedRows TakeChangedRows() const;
    /// For the back end, which has them now: frees decoded pixels that the file can give again.
    void DropDecodedPixels() const;
    /// For the back end, which sends all of them now: the decoded pixels themselves, when the file can give them
    /// again, so that they need not be copied. Otherwise empty, and `pixels` holds them.
    std::vector<uint8_t> TakeDecodedPixels() const;
    /// For the back end, which sends them as they come: its pixels, premultiplied, decoded from its file a row at a
    /// time, the top one first, so that the whole picture is never held. False, with no row given, when its pixels
    /// are there or on their way, or its file cannot be read so; the pixels, then, are decoded whole.
    bool DecodeRows(FunctionRef<void(std::span<const uint8_t>)> row) const;
    /// For the back end, which keeps no full-size level of it: `HalfSize` of the rows that `DecodeRows` gives.
    std::optional<TextureLevel> DecodeHalfSize() const;

private:
    enum class Opacity : uint8_t { Unknown, Opaque, Translucent };

    uint8_t* BeginWrite(int firstRow, int rows);

    int _width;
    int _height;
    TextureFormat _format;
    /// What the pixels can be decoded from again, shared with a worker that decodes it.
    mutable std::shared_ptr<const std::string> _file;
    mutable std::shared_ptr<PendingPicture> _pending;
    mutable std::vector<uint8_t> _pixels;
    mutable ChangedRows _changed;
    mutable Opacity _opacity = Opacity::Translucent;
    uint64_t _writes = 0;
    /// A little over a half, for the rounding of a picture drawn at exactly half its size.
    static constexpr float kHalfSize = 0.502f;
    mutable float _largestShown = 0;
    GpuIdentity _identity;
};

} // namespace drevan
