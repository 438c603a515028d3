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

/// Whether the text, as the game draws it, has lost words to an ellipsis: by however little its words run past its box.
bool CutShort(Text& text);

/// The size at which the text's glyphs are drawn, in canvas units: best fit's size times what the objects around it
/// scale it by, as a page that shrinks to its room does.
float DrawnSize(const Text& text);

/// Whether best fit made the text smaller than may still be read.
bool ShrunkPastReading(const Text& text);

/// Whether best fit, or a page shrunk around it, draws the text smaller than may still be read.
bool DrawnPastReading(const Text& text);

} // namespace drevan::drive
