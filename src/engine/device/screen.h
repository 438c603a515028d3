#pragma once

#include "engine/core/math.h"

/// The area the game draws in, in pixels, with (0, 0) at its lower left. It is 750 x 1334 until a window says more.
namespace drevan::Screen {

int width();
int height();
inline Vec2 size() {
    return Vec2(width(), height());
}
void SetSize(int width, int height);

} // namespace drevan::Screen
