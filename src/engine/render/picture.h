#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/render/byte_color.h"

namespace drevan {

/// A picture, model or material whose bytes make no sense.
class DamagedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest side a picture or texture may have.
inline constexpr int kMaxPictureSide = 8192;

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// What a PNG file's header tells.
struct PngHeader {
    PictureSize size;
    /// It has no alpha channel, nor a transparent colour: every pixel is opaque.
    bool opaque = false;
};

/// RGBA bytes with straight alpha. The first row is the bottom one.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Coordinates outside the picture read its nearest edge.
    Color At(int x, int y) const;
};

/// Checks a PNG file's structure and checksums without decoding it; none for any other file. Throws DamagedData.
std::optional<PngHeader> InspectPng(std::string_view file);
/// Decodes a PNG or JPEG file. Throws DamagedData.
Picture DecodePicture(std::string_view file);
/// Gives a PNG file's rows one at a time, the top one first, as RGBA bytes that `DecodePicture` would give, where each
/// row can be read alone: eight bits a channel, colour with or without alpha, not interlaced, in sRGB. Returns false
/// for any other file, having given no row. Throws DamagedData, perhaps once some rows have been given.
bool ReadPngRows(std::string_view file, FunctionRef<void(std::span<const uint8_t>)> row);
std::string EncodePng(const Picture& picture);

} // namespace drevan
