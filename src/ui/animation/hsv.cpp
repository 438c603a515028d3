/*
 * Converts between RGB and HSV, with hue as a fraction of the colour circle: red at 0, green at
 * 1/3, blue at 2/3.
 */
#include "ui/animation/hsv.h"

#include <algorithm>

namespace drevan {

Hsv Hsv::FromColor(Color color) {
    const auto [r, g, b, alpha] = color;
    const float max = std::max({r, g, b});
    const float delta = max - std::min({r, g, b});
    Hsv hsv{0, max == 0 ? 0 : delta / max, max};
    // Greys have no hue; leaving it 0 avoids dividing by zero below.
    if (delta == 0) {
        return hsv;
    }
    if (g == max) {
        hsv.H = (b - r) / (6 * delta) + 1.0f / 3;
    } else if (b == max) {
        hsv.H = (r - g) / (6 * delta) + 2.0f / 3;
    } else {
        // Adding 1 keeps hues between magenta and red positive: (1, 0, 0.5) gives -1/12 + 1 =
        // 11/12.
        hsv.H = (g - b) / (6 * delta) + (g < b ? 1.0f : 0.0f);
    }
    return hsv;
}

Color Hsv::ToAlphaColor(float alpha) const {
    const int sector = FloorToInt(6 * Clamp01(H));
    const float f = 6 * Clamp01(H) - float(sector);
    const Vec3 factors[] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
    // H = 1 gives sector 6 with f = 0, which the remainder turns back into sector 0, red.
    const Vec3 rgb = (1 - Clamp01(S) + factors[sector % 6] * Clamp01(S)) * Clamp01(V);
    return {Clamp01(rgb.x), Clamp01(rgb.y), Clamp01(rgb.z), alpha};
}

} // namespace drevan
