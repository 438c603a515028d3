#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Camera;

/// Lets a clip drive a camera's lens through its object's local scale: x is the near plane, y the far plane and z the
/// field of view.
class MayaCameraConverter : public Component {
public:
    bool isEnableNearClipPlane = true;
    bool isEnableFarClipPlane = true;
    bool isEnableFieldOfView = true;

private:
    COMPONENT(MayaCameraConverter, Component);
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> _camera;
};

} // namespace drevan
