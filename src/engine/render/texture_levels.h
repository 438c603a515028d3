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

/// Where a texel of the smaller level reads along one side: between two texels of the larger one, the second taking
/// `weight` of the mean.
struct LevelTap {
    int first;
    int second;
    float weight;
};

/// RGBA pixels with each colour multiplied by its alpha, rounded to the nearest.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels);
/// The same in place.
void Premultiply(std::span<uint8_t> pixels);

/// The next mipmap level: half the size on each side, rounded down but at least 1. Each texel reads the larger level at
/// its own centre, between the four nearest texels, as a GPU that draws the level would; where a side is halved
/// evenly that is the mean of the two by two it covers.
TextureLevel HalfSize(const TextureLevel& level, int channels);

/// Makes `HalfSize` of a level whose rows come one at a time, the top (last) one first, as a picture's file gives
/// them, holding two of its rows rather than the whole level.
class RowHalver {
public:
    RowHalver(int width, int height, int channels);

    /// The next row down.
    void Add(std::span<const uint8_t> row);
    /// The half-size level, once every row has come.
    TextureLevel Take();

private:
    TextureLevel _half;
    int _channels;
    std::vector<LevelTap> _columns;
    std::vector<LevelTap> _rows;
    /// The row of the full level that comes next, and the row of the half level that it may complete.
    int _arriving;
    int _next;
    std::vector<uint8_t> _previous;
};

} // namespace drevan
