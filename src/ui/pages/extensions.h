/*
 * Gives back changed copies of a color or a control's color set; the caller's own stays as it was.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace drevan::Vosk::Extensions {

constexpr Color SetAlpha(Color c, float a) {
    return c.WithAlpha(a);
}

inline ControlColors SetNormalColor(ControlColors colors, Color normal) {
    colors.normal = normal;
    return colors;
}

} // namespace drevan::Vosk::Extensions
