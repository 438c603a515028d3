/*
 * Shorthands for converting a colour to HSV or to bytes and for replacing its alpha.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/render/byte_color.h"
#include "ui/animation/hsv.h"

namespace drevan::ColorExtensions {

inline Hsv ToHsv(Color c) {
    return Hsv::FromColor(c);
}

/// Truncates and wraps, where `ByteColor::From` rounds and clamps.
inline ByteColor ToColor32(Color c) {
    // 0.5 becomes 127, from 127.5; 1.5 becomes 382, which wraps to 126.
    const auto byte = [](float channel) { return uint8_t(ToInt(channel * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color SetAlpha(Color c, float a) {
    return c.WithAlpha(a);
}

} // namespace drevan::ColorExtensions
