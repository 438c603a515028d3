#pragma once

#include "engine/scene/single_component.h"

namespace drevan {

class Camera;

/// Shows a small effect under the finger whenever the screen is touched.
class TapEffectManager final : public SingleComponent<TapEffectManager> {
public:
    NESTED_ENUM(TouchInfo, None, Began, Moved, Ended);

    /// Of the first finger.
    static TouchInfo GetTouch();
    static Vec3 GetTouchPosition();

    /// There are tap effects only while the camera is on.
    void DispCamera(bool enable);
    bool IsDispCamera() const;

private:
    COMPONENT(TapEffectManager, SingleComponent<TapEffectManager>);
    void OnFrame() override;

    Ref<Camera> _camera;
    Ref<UiRect> _canvasRect;
    /// Anchored at the centre of the canvas.
    Ref<UiRect> _rect;
    TouchInfo _touchInfo = TouchInfo::None;
};

} // namespace drevan
