/*
 * Moves a list's content along a progress curve, one call at a time, until it reports arrival.
 */
#include "ui/lists/glide.h"

#include "engine/scene/ui_rect.h"

namespace drevan {

Curve GlideCurve(float seconds) {
    return {{{Clock::time(), 0, 0, 1}, {Clock::time() + seconds, 1, 0, 0}}};
}

bool Glide(UiRect& content, Vec2 start, Vec2 destination, const Curve& progress) {
    const bool arrived = Clock::time() >= progress.endTime();
    // The end uses the destination itself, so no rounding is left over.
    content.SetAnchoredPosition(arrived ? destination : Mix(start, destination, progress.Evaluate(Clock::time())));
    return arrived;
}

} // namespace drevan
