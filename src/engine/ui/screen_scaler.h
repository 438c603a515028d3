#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Scales the canvas on its object so that the reference size just fits the screen. The canvas then extends beyond that
/// size along one axis, and is never smaller. Without a scaler a canvas unit is a pixel.
class ScreenScaler final : public Component {
public:
    Vec2 referenceSize() const { return _referenceSize; }
    /// The canvas takes its new size at once.
    void SetReferenceSize(Vec2 size);

    /// Pixels per canvas unit on a screen of that size.
    float ScaleFor(Vec2 screenSize) const;

protected:
    void OnEnable() override { RefitCanvas(); }

private:
    COMPONENT(ScreenScaler, Component);

    void RefitCanvas();

    Vec2 _referenceSize{750, 1334};
};

} // namespace drevan
