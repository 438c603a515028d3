/*
 * Packs a float colour into four bytes, clamped and rounded, and unpacks it again.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace drevan {

/// A colour as vertices and pixels store it.
struct ByteColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr ByteColor From(Color color) {
        // NaN fails the comparison and becomes 0; 0.5 gives 127.5 + 0.5 = 128.
        constexpr auto toByte = [](float value) { return uint8_t(value > 0 ? Clamp01(value) * 255 + 0.5f : 0); };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const ByteColor&) const = default;
};

} // namespace drevan
