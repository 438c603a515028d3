#pragma once

#include "engine/core/math.h"

namespace drevan {
class Text;
}

namespace drevan::drive {

/// Best fit may make a text this small, and no smaller, for it still to be read on the smallest screen.
constexpr int kSmallestReadable = 18;

/// Where a text's words would be drawn if none were cut with an ellipsis: the words that do not fit are words lost.
Rect WholeWords(Text& text);

/// Whether best fit made the text smaller than may still be read.
bool ShrunkPastReading(const Text& text);

} // namespace drevan::drive
