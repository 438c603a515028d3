#include "engine/render/texture_levels.h"

#include <algorithm>
#include <cmath>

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

std::vector<uint8_t> Premultiplied(std::span<const uint8_t> pixels) {
    std::vector<uint8_t> result(pixels.begin(), pixels.end());
    // (t + 128 + ((t + 128) >> 8)) >> 8 is t / 255 rounded to the nearest for every product of two bytes, and an
    // opaque pixel keeps its colour, so the loop needs neither a division nor a branch.
    for (size_t at = 0; at + 3 < result.size(); at += 4) {
        const unsigned alpha = result[at + 3];
        for (size_t channel = 0; channel < 3; ++channel) {
            const unsigned product = result[at + channel] * alpha + 128;
            result[at + channel] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
        }
    }
    return result;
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
