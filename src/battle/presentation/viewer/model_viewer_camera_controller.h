#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// A mouse camera for inspecting models: the left button orbits, the right looks around, both or the middle one pan,
/// and the wheel dollies. Shift makes each ten times finer.
class ModelViewerCameraController : public Component {
public:
    static constexpr float AngleUpperLimit = 89.9f;
    static constexpr float AngleUnderLimit = 270.1f;

    Ref<SceneObject> lookAt;
    /// Degrees a pixel; distance a notch; and pan for each pixel and unit of distance.
    float mouseAzumithElevationSensitiveness = 0.3f;
    float mouseDollySensitiveness = 0.3f;
    float mouseTrackSensitiveness = 0.005f;
    Vec3 polarAngle{0};
    float polarDistance = 0;
    /// Makes a target when none is set.
    bool autoSetup = false;
    bool isLookAt = false;
    /// The wheel rolls the camera while it looks around.
    bool isZRotate = false;
    bool drawSystemMessage = false;
    std::string systemMessage;

    void RefleshPolarCoodinate();
    void ValidatePolarCoodinate();

private:
    COMPONENT(ModelViewerCameraController, Component);
    void OnBegin() override;
    void OnFrame() override;
    void Steer(Vec2 moved, float wheel, bool left, bool right, bool middle);
    /// From any clip that moves the camera.
    void TakeControl();
    void ShowMessage();

    Vec2 _lastMousePosition{0};
    bool _hadFocus = false;
    Ref<Text> _message;
};

} // namespace drevan
