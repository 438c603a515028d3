#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Camera;

/// Glides a camera to the next of its viewpoints at each tap, and after the last back to where it began.
class RoomCameraContoroller : public Component {
public:
    void OnClick();
    /// An index outside the list does nothing.
    void ChangeCamera(int index);

private:
    COMPONENT(RoomCameraContoroller, Component);

    struct Pose {
        Vec3 position{0};
        Vec3 angles{0};
    };

    static Pose PoseOf(const Camera& camera);
    void OnBegin() override;
    void OnFrame() override;
    void GlideTo(const Pose& target);

    Ref<Camera> _mainCamera;
    std::vector<Ref<Camera>> _moveTargetCameraList;
    /// Seconds that a glide lasts.
    float _endTime = 1;

    Pose _base, _start, _target;
    int _targetListIndex = 0;
    float _startTime = 0;
    bool _moveStartFlg = false;
};

} // namespace drevan
