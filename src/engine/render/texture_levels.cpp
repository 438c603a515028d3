#include "engine/render/texture_levels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace drevan {
namespace {

/// Where a texel of the smaller level reads along one side: between two texels of the larger one, the second taking
/// `weight` of the mean.
struct Tap {
    int first;
    int second;
    float weight;
};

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

} // namespace

std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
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
    return pixels;
}

TextureLevel HalfSize(const TextureLevel& level, int channels) {
    TextureLevel half{.width = std::max(level.width / 2, 1), .height = std::max(level.height / 2, 1), .pixels = {}};
    half.pixels.resize(size_t{1} * half.width * half.height * channels);
    const std::vector<Tap> columns = Taps(half.width, level.width);
    const std::vector<Tap> rows = Taps(half.height, level.height);
    const size_t rowBytes = size_t{1} * level.width * channels;
    uint8_t* out = half.pixels.data();
    for (const Tap& row : rows) {
        const uint8_t* lower = level.pixels.data() + row.first * rowBytes;
        const uint8_t* upper = level.pixels.data() + row.second * rowBytes;
        for (const Tap& column : columns) {
            const size_t left = size_t(column.first) * channels;
            const size_t right = size_t(column.second) * channels;
            if (row.weight == 0.5f && column.weight == 0.5f) {
                // An even side halved: the plain mean of two by two, which the sum below would give more slowly.
                for (int channel = 0; channel < channels; ++channel) {
                    const unsigned sum =
                        lower[left + channel] + lower[right + channel] + upper[left + channel] + upper[right + channel];
                    *out++ = static_cast<uint8_t>((sum + 2) / 4);
                }
                continue;
            }
            for (int channel = 0; channel < channels; ++channel) {
                const float below =
                    std::lerp(float(lower[left + channel]), float(lower[right + channel]), column.weight);
                const float above =
                    std::lerp(float(upper[left + channel]), float(upper[right + channel]), column.weight);
                *out++ = static_cast<uint8_t>(std::lerp(below, above, row.weight) + 0.5f);
            }
        }
    }
    return half;
}

} // namespace drevan
