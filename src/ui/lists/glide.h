#pragma once

#include "engine/core/curve.h"

namespace drevan {

class UiRect;

/// The progress of a list's own move that starts now, over the game clock.
Curve GlideCurve(float seconds);

/// Puts the content where the curve has it now. True when it has arrived, as it has at once on a curve without keys.
bool Glide(UiRect& content, Vec2 start, Vec2 destination, const Curve& progress);

} // namespace drevan
