#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace drevan {

/// Texels as a back end uploads them: tightly packed rows of one or four channels.
struct TextureLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// RGBA pixels with each colour multiplied by its alpha, rounded to the nearest.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels);

/// The next mipmap level: half the size on each side, rounded down but at least 1. Each texel reads the larger level at
/// its own centre, between the four nearest texels, as a GPU that draws the level would; where a side is halved
/// evenly that is the mean of the two by two it covers.
TextureLevel HalfSize(const TextureLevel& level, int channels);

} // namespace drevan
