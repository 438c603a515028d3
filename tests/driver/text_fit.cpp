#include "driver/text_fit.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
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

bool CutShort(Text& text) {
    if (!text.truncate()) {
        return false;
    }
    // The layout cuts a line that runs past its box by more than a twentieth of a unit, wherever the alignment puts
    // the overflow, so a few units shared between the two sides are enough to show an ellipsis.
    constexpr float kSlack = 0.05f;
    const Vec2 box = text.object().rect()->bounds().size();
    text.SetTruncate(false);
    const Vec2 words = text.TextBounds().size();
    const int lines = text.lineCount();
    text.SetTruncate(true);
    const bool tooWide = box.x > 0 && words.x > box.x + kSlack;
    const bool tooTall = box.y > 0 && lines > 1 && words.y > box.y + kSlack;
    return tooWide || tooTall;
}

float DrawnSize(const Text& text) {
    // The outermost canvas turns canvas units into pixels; only the scales below it shrink the glyphs on the page.
    const Canvas* canvas = Canvas::RootOf(text.object());
    const float canvasScale = canvas ? canvas->object().worldScale().y : 1.0f;
    const float scale = canvasScale != 0 ? text.object().worldScale().y / canvasScale : 1.0f;
    return float(text.shownSize()) * scale;
}

bool ShrunkPastReading(const Text& text) {
    return text.shownSize() < std::min(text.maxSize(), kSmallestReadable);
}

bool DrawnPastReading(const Text& text) {
    // A hair below is rounding, not shrinking: a page scaled by 0.999 still shows its 18s at 18.
    return DrawnSize(text) + 0.05f < float(std::min(text.maxSize(), kSmallestReadable));
}

} // namespace drevan::drive
