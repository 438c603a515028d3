#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace drevan {

/// A hand-placed handle for the direct camera's pose, which the battle tuning stores.
class DirectCameraHandle : public Component {
public:
    float fieldOfView = 50;
    bool isSceneView = false;

    /// Takes the pose stored in the battle tuning.
    void Load();
    /// Writes the handle's pose back into the loaded battle tuning.
    void Save() const;

private:
    COMPONENT(DirectCameraHandle, Component);
};

/// Counts the renders of the camera beside it.
class FaceCamera : public Component, public CameraListener {
public:
    Ref<Camera> camera3D;
    int renderCount = 0;

    void OnAfterRender(Camera&, Painter&) override { ++renderCount; }

private:
    COMPONENT(FaceCamera, Component);
};

} // namespace drevan
