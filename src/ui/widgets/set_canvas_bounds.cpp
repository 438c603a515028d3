/*
 * Turns the screen's size and the render mode into a band in pixels, then into anchors for the
 * panel. This happens at the start and again when the screen's size differs from the one last
 * fitted. Where the panel comes out lower than the design height, the canvas scaler gets a taller
 * reference size to make up for it.
 */
#include "ui/widgets/set_canvas_bounds.h"

#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/screen_scaler.h"
#include "ui/widgets/resolution_setting.h"

#include <cmath>

namespace drevan {

SCHEMA(SetCanvasBounds, FIELDS(renderMode), OPTIONAL_FIELDS(panel));

Ref<SetCanvasBounds> SetCanvasBounds::AddComponent(SceneObject& obj, RenderMode renderMode) {
    const auto bounds = obj.AddComponent<SetCanvasBounds>();
    bounds->renderMode = renderMode;
    return bounds;
}

void SetCanvasBounds::OnBegin() {
    ApplySafeArea(GetSafeArea());
}

// A window, unlike a phone, can change its shape.
void SetCanvasBounds::OnFrame() {
    if (Screen::size() == _fittedScreen) {
        return;
    }
    // Goes back to the size kept before the first enlargement, so that a new fit does not build on
    // an earlier one.
    if (const auto scaler = GetComponent<ScreenScaler>()) {
        scaler->SetReferenceSize(_referenceSize.value_or(scaler->referenceSize()));
    }
    ApplySafeArea(GetSafeArea());
}

Rect SetCanvasBounds::GetSafeArea() const {
    constexpr float kTallest = ResolutionSetting::DEFAULT_SCREEN_RATIO;
    constexpr float kWidest = ResolutionSetting::UNIVERSAL_SCREEN_RATIO;
    const Vec2 screen = Screen::size();
    const float w = screen.x;
    // Outside Stretch the height stops at twice the width: 1000 by 2400 pixels counts as 1000 by
    // 2000.
    const float h = renderMode == RenderMode::Stretch ? screen.y : std::min(2 * w, screen.y);
    if (renderMode == RenderMode::Fixed && w / h < kTallest) {
        return {0, Round((h - w / kTallest) * 0.5f), w, Round(w / kTallest)};
    }
    if (renderMode == RenderMode::Fixed && w / h > kWidest) {
        return {Round((w - kWidest * h) * 0.5f), 0, Round(kWidest * h), h};
    }
    return {0, 0, w, h};
}

void SetCanvasBounds::ApplySafeArea(const Rect& area) {
    // Comes first because the divisions below use it, and it keeps OnFrame idle until the size
    // changes.
    _fittedScreen = Screen::size();
    Vec2 min = area.min() / _fittedScreen;
    Vec2 max = area.max() / _fittedScreen;
    if (renderMode == RenderMode::Fixed) {
        // Both edges move slightly inwards, to whole thousandths: 0.1234 becomes 0.124 and 0.8766
        // becomes 0.876.
        min.y = Round((min.y + 0.001f) * 1000) / 1000;
        max.y = Round((max.y - 0.001f) * 1000) / 1000;
    }
    fitted()->SetAnchors(min, max);
    UpdateCanvasScaler();
}

void SetCanvasBounds::UpdateCanvasScaler() {
    constexpr auto kDesignHeight = float(ResolutionSetting::DEFAULT_SCREEN_HEIGHT);
    const auto scaler = GetComponent<ScreenScaler>();
    const float height = fitted()->height();
    if (!scaler || NearlyEqual(height, 0.0f) || height >= kDesignHeight) {
        return;
    }
    _referenceSize = _referenceSize.value_or(scaler->referenceSize());
    // The shortfall is added to the design height, so a panel that is 100 too low asks for 100
    // more.
    scaler->SetReferenceSize({scaler->referenceSize().x, std::ceil(kDesignHeight - height + kDesignHeight)});
}

} // namespace drevan
