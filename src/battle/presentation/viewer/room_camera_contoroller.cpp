/*
 * Moves the main camera between stored poses, one glide for each tap. A tap picks the target and
 * raises `_moveStartFlg`; `OnFrame` then blends from the pose at the tap until the time is up and
 * lowers the flag.
 */
#include "battle/presentation/viewer/room_camera_contoroller.h"

#include "engine/render/camera.h"

namespace drevan {

SCHEMA(RoomCameraContoroller, FIELDS(_mainCamera, _moveTargetCameraList, _endTime), HANDLERS(OnClick));

RoomCameraContoroller::Pose RoomCameraContoroller::PoseOf(const Camera& camera) {
    return {camera.object().localPosition(), camera.object().euler()};
}

void RoomCameraContoroller::OnBegin() {
    _base = _target = PoseOf(*_mainCamera);
}

void RoomCameraContoroller::OnClick() {
    _moveStartFlg = true;
    // With two viewpoints the taps lead to 0, 1, the base pose and 0 again. An empty list leads to
    // the base each time.
    if (_targetListIndex < std::ssize(_moveTargetCameraList)) {
        ChangeCamera(_targetListIndex++);
    } else {
        _targetListIndex = 0;
        GlideTo(_base);
    }
}

void RoomCameraContoroller::ChangeCamera(int index) {
    if (index >= 0 && index < std::ssize(_moveTargetCameraList)) {
        GlideTo(PoseOf(*_moveTargetCameraList[index]));
    }
}

void RoomCameraContoroller::GlideTo(const Pose& target) {
    // Starts from the present pose, so a tap in the middle of a glide causes no jump.
    _start = PoseOf(*_mainCamera);
    _target = target;
    _startTime = Clock::time();
}

void RoomCameraContoroller::OnFrame() {
    if (!_moveStartFlg) {
        return;
    }
    const float passed = Clock::time() - _startTime;
    // Settled before the division: the last frame takes exactly 1 and lands on the target, and an
    // `_endTime` of 0 never divides.
    _moveStartFlg = passed < _endTime;
    const float t = _moveStartFlg ? passed / _endTime : 1;
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = LerpAngle(_start.angles[axis], _target.angles[axis], t);
    }
    _mainCamera->object().SetLocalPosition(Lerp(_start.position, _target.position, t));
    _mainCamera->object().SetEuler(angles);
}

} // namespace drevan
