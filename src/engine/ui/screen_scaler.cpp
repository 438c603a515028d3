/*
 * Picks one scale for both axes, and has the canvas on the same object refit when the reference
 * size is set or the component is enabled.
 */
#include "engine/ui/screen_scaler.h"

#include "engine/ui/canvas.h"

namespace drevan {

SCHEMA(ScreenScaler, FIELDS(_referenceSize));

void ScreenScaler::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    RefitCanvas();
}

float ScreenScaler::ScaleFor(Vec2 screenSize) const {
    // The floor of 1 keeps a zero reference size from dividing by zero.
    const Vec2 scales = glm::max(screenSize, 1.0f) / glm::max(_referenceSize, 1.0f);
    return std::min(scales.x, scales.y);
}

void ScreenScaler::RefitCanvas() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->Fit();
    }
}

} // namespace drevan
