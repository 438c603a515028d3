#include "driver/text_fit.h"

#include "engine/ui/text.h"

#include <algorithm>

namespace drevan::drive {

Rect WholeWords(Text& text) {
    const bool cuts = text.truncate();
    text.SetTruncate(false);
    const Rect words = text.TextBounds();
    text.SetTruncate(cuts);
    return words;
}

bool ShrunkPastReading(const Text& text) {
    return text.shownSize() < std::min(text.maxSize(), kSmallestReadable);
}

} // namespace drevan::drive
