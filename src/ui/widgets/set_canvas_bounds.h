#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// On a canvas: confines one panel to a band of the screen.
class SetCanvasBounds final : public Component {
public:
    /// Fixed: the shapes that layouts are made for, between bars.
    /// StretchSafeArea: the full width, and from the bottom at most twice as high.
    NESTED_ENUM(RenderMode, Fixed, StretchSafeArea, Stretch);

    /// The fitting runs when it starts. Until `panel` is set, the panel is the object itself.
    static Ref<SetCanvasBounds> AddComponent(SceneObject& obj, RenderMode renderMode);
    /// Whether the device has notches to keep clear of.
    static bool HasSafeArea() { return false; }

    RenderMode renderMode = RenderMode::Fixed;
    Ref<UiRect> panel;

    /// In screen pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(const Rect& area);
    float GetHeaderSize(float x, float y, float w, float h) const { return 0; }

private:
    COMPONENT(SetCanvasBounds, Component);
    void OnBegin() override;
    void OnFrame() override;

    Ref<UiRect> fitted() const { return panel ? panel : object().rect(); }
    void UpdateCanvasScaler();

    Vec2 _fittedScreen{0};
    /// The scaler's, from before it was first enlarged.
    std::optional<Vec2> _referenceSize;
};

} // namespace drevan
