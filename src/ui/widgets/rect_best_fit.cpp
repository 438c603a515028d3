/*
 * Tries the largest size first, then a proportional guess, then single steps down.
 */
#include "ui/widgets/rect_best_fit.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

namespace drevan {

// Keeps 1 <= MinSize <= MaxSize, whatever is passed.
RectBestFit::RectBestFit(int maxSize, int minSize)
    : MaxSize(std::max({1, minSize, maxSize})), MinSize(std::max(1, minSize)) {}

RectBestFit::RectBestFit(Text& target) : MaxSize(target.maxSize()), MinSize(target.minSize()) {
    target.SetBestFit(false);
}

void RectBestFit::Populate(Text& target) const {
    const float room = target.object().rect()->height();
    target.SetFontSize(MaxSize);
    if (target.PreferredHeight() <= room) {
        return;
    }
    // With a maximum of 40, room for 60 and a height of 80, the guess is 30.
    int size = std::max(MinSize, FloorToInt(float(MaxSize) * room / target.PreferredHeight()));
    target.SetFontSize(size);
    // Stops at MinSize even if the text is still too tall.
    while (target.PreferredHeight() > room && size > MinSize) {
        target.SetFontSize(--size);
    }
}

} // namespace drevan
