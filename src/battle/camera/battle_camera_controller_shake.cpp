// The hand shake and the combo zoom laid over the battle camera's shots.

#include <climits>
#include <cmath>
#include <limits>

#include "battle/camera/battle_camera_controller.h"
#include "battle/camera/battle_camera_controller_shared.h"
#include "battle/camera/camera_motion_controller.h"
#include "battle/flow/battle_info.h"
#include "engine/core/random.h"

namespace drevan {

using namespace camera_controller;

// Shake and zoom.

void BattleCameraController::SetShake(CameraShakeType shakeType) {
    // The table is read with at(), so a shake type beyond its end throws instead of reading past
    // it. Power is stored in hundredths: an entry of 50 becomes 0.5.
    const CommonCameraParam::CameraShake& entry = GetCommon().Shake.at(size_t(shakeType));
    _shakePower = entry.power / 100;
    _shakeTimerMax = _shakeTimer = entry.timer;
    _shake = _shakePrevious = _shakeTarget = Vec3(0);
    // At least 1, because UpdateShake divides by _shakeCountMax.
    _shakeCountMax = _shakeCount = std::max(1, entry.shakeCount);
}

void BattleCameraController::UpdateShake() {
    if (_shakeTimer <= 0) {
        _shake = Vec3(0);
        return;
    }
    _shakeTimer = std::clamp(_shakeTimer - Clock::kFixedStep, 0.0f, _shakeTimerMax);
    // A new random target is drawn when the count runs out, and the offset slides towards it in
    // between. With a count of 4, the drawing update leaves 3/4 of the way to go, the next ones
    // 2/4 and 1/4, and then the next target is drawn. Before the first draw both ends are zero, so
    // the offset is zero too.
    if (--_shakeCount < 1) {
        // The envelope is the sine of the remaining share, in radians.
        const float e = std::sin(_shakeTimer / _shakeTimerMax);
        const float r1 = Random::Value();
        const float r2 = Random::Value();
        _shakeCount = _shakeCountMax - 1;
        _shakePrevious = _shakeTarget;
        // The offset is built from the camera's own up and right axes, so it moves the picture
        // across the screen and not in depth.
        const Vec3 up = _rotation * kUp;
        const Vec3 right = _rotation * kRight;
        _shakeTarget = up * (e * (r2 - 0.5f) * _shakePower) + right * (e * (r1 - 0.5f) * _shakePower);
    }
    _shake = _shakeTarget + (_shakePrevious - _shakeTarget) * (float(_shakeCount) / float(_shakeCountMax));
}

void BattleCameraController::SetZoom(int zoomInFrame, int zoomStayFrame, int zoomOutFrame, float zoomAngle,
                                     const Curve& zoomInCurve, const Curve& zoomOutCurve, Vec3 targetPosition,
                                     float lookAtMax) {
    _zoomPhase = ZoomPhase::In;
    _zoomFrame = 0;
    _zoomInFrame = zoomInFrame;
    _zoomStayFrame = zoomStayFrame;
    _zoomOutFrame = zoomOutFrame;
    _zoomAngle = zoomAngle;
    _zoomInCurve = zoomInCurve;
    _zoomOutCurve = zoomOutCurve;
    // The direction to the target is worked out once, from where the camera stands now, and is not
    // renewed while the zoom runs.
    const Vec3 from = _currentCamera ? _currentCamera->position() : _position;
    _lookAtRotation = CameraLookRotation(from, targetPosition);
    _lookAtMax = lookAtMax;
    UpdateZoom();
}

void BattleCameraController::RewindZoom() {
    // Only the hold can be restarted, which prolongs a zoom that is fully in. A zoom still moving
    // in or out is not disturbed.
    if (_zoomPhase == ZoomPhase::Stay) {
        _zoomFrame = 0;
    }
}

void BattleCameraController::UpdateZoom() {
    // The frame is counted before use, and SetZoom calls this once itself. A zoom-in of 10 frames
    // therefore starts at 1/10 of its curve; one of 0 or 1 frames reaches the curve's end and
    // enters Stay in that same call.
    ++_zoomFrame;
    switch (_zoomPhase) {
    case ZoomPhase::Idle:
        _lookAt = 0;
        _zoom = 0;
        break;
    case ZoomPhase::In: {
        const float w = _zoomInCurve.Evaluate(Clamp01(float(_zoomFrame) / float(std::max(1, _zoomInFrame))));
        _lookAt = w * _lookAtMax;
        _zoom = -(w * _zoomAngle);
        if (_zoomFrame >= _zoomInFrame) {
            _zoomPhase = ZoomPhase::Stay;
            _zoomFrame = 0;
        }
        break;
    }
    case ZoomPhase::Stay:
        _lookAt = _lookAtMax;
        _zoom = -_zoomAngle;
        if (_zoomFrame >= _zoomStayFrame) {
            _zoomPhase = ZoomPhase::Out;
            _zoomFrame = 0;
        }
        break;
    case ZoomPhase::Out: {
        // The curve gives the share of the zoom that remains, not the share undone. It has to end
        // at 0 to meet the Idle phase, which sets both values to zero.
        const float w = _zoomOutCurve.Evaluate(Clamp01(float(_zoomFrame) / float(std::max(1, _zoomOutFrame))));
        _lookAt = w * _lookAtMax;
        _zoom = -(w * _zoomAngle);
        if (_zoomFrame >= _zoomOutFrame) {
            _zoomPhase = ZoomPhase::Idle;
            _zoomFrame = 0;
        }
        break;
    }
    }
}

} // namespace drevan
