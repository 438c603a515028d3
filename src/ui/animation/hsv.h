#pragma once

#include "engine/core/math.h"

namespace drevan {

/// A colour as hue, saturation and value, each 0..1.
struct Hsv {
    float H = 0;
    float S = 0;
    float V = 0;

    static Hsv FromColor(Color color);
    Color ToColor() const { return ToAlphaColor(1); }
    Color ToAlphaColor(float alpha) const;
};

} // namespace drevan
