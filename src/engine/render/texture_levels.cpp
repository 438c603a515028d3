#include "engine/render/texture_levels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace drevan {
namespace {

using Tap = LevelTap;

std::vector<Tap> Taps(int smaller, int larger) {
    std::vector<Tap> taps;
    taps.reserve(size_t(smaller));
    const double scale = double(larger) / double(smaller);
    for (int index = 0; index < smaller; ++index) {
        const double at = (index + 0.5) * scale - 0.5;
        const double below = std::floor(at);
        const int first = std::clamp(int(below), 0, larger - 1);
        taps.push_back({first, std::min(first + 1, larger - 1), float(at - below)});
    }
    return taps;
}

/// One row of the next level, from the two rows of the larger one that it lies between: `upper` takes `weight` of the
/// mean.
void HalveRow(const uint8_t* lower, const uint8_t* upper, float weight, std::span<const Tap> columns, int channels,
              uint8_t* out) {
    for (const Tap& column : columns) {
        const size_t left = size_t(column.first) * channels;
        const size_t right = size_t(column.second) * channels;
        if (weight == 0.5f && column.weight == 0.5f) {
            // An even side halved: the plain mean of two by two, which the sum below would give more slowly.
            for (int channel = 0; channel < channels; ++channel) {
                const unsigned sum =
                    lower[left + channel] + lower[right + channel] + upper[left + channel] + upper[right + channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
            continue;
        }
        for (int channel = 0; channel < channels; ++channel) {
            const float below = std::lerp(float(lower[left + channel]), float(lower[right + channel]), column.weight);
            const float above = std::lerp(float(upper[left + channel]), float(upper[right + channel]), column.weight);
            *out++ = static_cast<uint8_t>(std::lerp(below, above, weight) + 0.5f);
        }
    }
}

TextureLevel HalfLevel(int width, int height, int channels) {
    TextureLevel half{.width = std::max(width / 2, 1), .height = std::max(height / 2, 1), .pixels = {}};
    half.pixels.resize(size_t{1} * half.width * half.height * channels);
    return half;
}

} // namespace

void Premultiply(std::span<uint8_t> pixels) {
    const size_t whole = pixels.size() / 4 * 4;
    // (t + 128 + ((t + 128) >> 8)) >> 8 is t / 255 rounded to the nearest for every product of two bytes, and an
    // opaque pixel keeps its colour, so the loop needs neither a division nor a branch. Red and blue are worked out
    // together, each in sixteen bits of one word, which no sum below can overflow.
    static_assert(std::endian::native == std::endian::little, "a pixel read as a word has red in its lowest byte");
    for (size_t at = 0; at < whole; at += 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, pixels.data() + at, 4);
        const uint32_t alpha = pixel >> 24;
        uint32_t redBlue = (pixel & 0x00FF00FFu) * alpha + 0x00800080u;
        redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t green = ((pixel >> 8) & 0xFFu) * alpha + 0x80u;
        green = ((green + (green >> 8)) >> 8) & 0xFFu;
        const uint32_t premultiplied = redBlue | green << 8 | (pixel & 0xFF000000u);
        std::memcpy(pixels.data() + at, &premultiplied, 4);
    }
}

std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
    Premultiply(pixels);
    return pixels;
}

TextureLevel HalfSize(const TextureLevel& level, int channels) {
    TextureLevel half = HalfLevel(level.width, level.height, channels);
    const std::vector<Tap> columns = Taps(half.width, level.width);
    const std::vector<Tap> rows = Taps(half.height, level.height);
    const size_t rowBytes = size_t{1} * level.width * channels;
    const size_t halfRowBytes = size_t{1} * half.width * channels;
    for (size_t index = 0; index < rows.size(); ++index) {
        const Tap& row = rows[index];
        HalveRow(level.pixels.data() + row.first * rowBytes, level.pixels.data() + row.second * rowBytes, row.weight,
                 columns, channels, half.pixels.data() + index * halfRowBytes);
    }
    return half;
}

RowHalver::RowHalver(int width, int height, int channels)
    : _half(HalfLevel(width, height, channels)),
      _channels(channels),
      _columns(Taps(_half.width, width)),
      _rows(Taps(_half.height, height)),
      _arriving(height - 1),
      _next(_half.height - 1),
      _previous(size_t{1} * width * channels) {}

void RowHalver::Add(std::span<const uint8_t> row) {
    if (row.size() != _previous.size() || _arriving < 0) {
        throw std::invalid_argument("a row of another width, or one row too many");
    }
    // Every row of the next level reads two neighbouring rows, or the last one twice, and no two read the same row:
    // coming from the top, its upper row is the one that came before.
    if (_next >= 0 && _rows[size_t(_next)].first == _arriving) {
        const Tap& tap = _rows[size_t(_next)];
        const uint8_t* upper = tap.second == _arriving ? row.data() : _previous.data();
        HalveRow(row.data(), upper, tap.weight, _columns, _channels,
                 _half.pixels.data() + size_t(_next) * _half.width * _channels);
        --_next;
    }
    std::ranges::copy(row, _previous.begin());
    --_arriving;
}

TextureLevel RowHalver::Take() {
    if (_arriving >= 0) {
        throw std::logic_error("the level's rows have not all come");
    }
    return std::move(_half);
}

} // namespace drevan
