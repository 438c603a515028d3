/*
 * Computes the view of each battle camera mode, frame by frame, as a position, a rotation and a
 * field of view. Most modes turn an asset's depth and height into a radius and a pitch, set a
 * pivot and a target from the actors, and derive the view from those polar coordinates. The
 * tracking camera wraps another mode: it updates that mode itself and blends from a stored view to
 * the live one. Tracking and attack shots share a phase scheme of start delay, playing, end delay
 * and done, and report their end through a callback. The skill mode takes its view from a camera
 * motion clip instead and scales it to the unit's height.
 */
#include "battle/camera/camera_modes.h"

#include <climits>
#include <cmath>

#include "battle/camera/camera_motion_controller.h"
#include "battle/camera/direct_camera_handle.h"
#include "battle/presentation/characters/base_actor.h"
#include "battle/rules/base_model_height.h"
#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_exists.h"

namespace drevan {

namespace {

// A missing actor counts as standing at the origin, so callers need no null check.
Vec3 HomeOf(const BaseActor* actor) {
    return actor ? actor->homePosition : Vec3(0);
}

// Turns a point about the vertical line through `center` by `degrees`, counted from +x towards +z.
Vec3 TurnAround(Vec3 point, Vec3 center, float degrees) {
    // The distance d is kept and the bearing phi grows by the given degrees. The quarter turn
    // taken off theta is made up for by the swapped sine and cosine below. A point 2 units from
    // the centre towards -z, turned by 90 degrees, ends 2 units towards +x. The height is not
    // changed.
    const float d = glm::length(Vec2(point.x - center.x, point.z - center.z));
    const float phi = std::atan2(point.z - center.z, point.x - center.x);
    const float theta = degrees * 0.017453292f + phi - kPi / 2;
    return {center.x - d * std::sin(theta), point.y, center.z + d * std::cos(theta)};
}

} // namespace

// Fixed.

BattleCameraFixed::BattleCameraFixed(std::shared_ptr<const FixedCameraParam> inputParams, int endFrame,
                                     Callback<void()> onFinishCallback)
    : _inputParams(std::move(inputParams)), _endFrame(endFrame), _onFinishCallback(std::move(onFinishCallback)) {
    // The parameters must not be null. Update replaces radius, pitch and yaw on each frame, while
    // roll and field of view keep the values set here.
    _polarCoord.pitch = _inputParams->pitch;
    _polarCoord.yaw = _inputParams->yaw + CameraSlotAngle();
    _polarCoord.roll = _inputParams->roll;
    _polarCoord.radius = _inputParams->radius;
    _polarCoord.fieldOfView = _inputParams->fieldOfView;
}

void BattleCameraFixed::SetLookAt(const BaseActor* player, const BaseActor* enemy) {
    SetLookAt(HomeOf(player), HomeOf(enemy));
}

void BattleCameraFixed::SetLookAt(Vec3 playerPosition, Vec3 enemyPosition) {
    _pivot = playerPosition;
    _target = enemyPosition;
}

Vec3 BattleCameraFixed::position() const {
    // Pivot height and depth are added after the rotation has been worked out in Update, so they
    // shift the picture without turning the view.
    return _resultCameraParam.position + CameraSlotVector(Vec3(0, _inputParams->pivotHeight, _inputParams->pivotDepth));
}

void BattleCameraFixed::Update() {
    const FixedCameraParam& p = *_inputParams;
    const float slot = CameraSlotAngle();
    // The result holds the radius in x and the pitch in y, derived from the wanted depth and
    // height.
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(p.depth, p.height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    _polarCoord.yaw = slot;
    _polarCoord.pivot = _pivot + CameraSlotVector(Vec3(p.width, 0, 0));
    const Vec3 pv = _polarCoord.pivot;
    const Vec3 t = _target + CameraSlotVector(Vec3(p.targetWidth, 0, 0));
    // The look point lies part of the way from pivot to target, at a fixed height. With the pivot
    // at x = 0, the target at x = 10 and a ratio of 0.3, it is at x = 3.
    _polarCoord.target = Vec3(pv.x + (t.x - pv.x) * p.targetRatio, p.targetHeight, pv.z + (t.z - pv.z) * p.targetRatio);

    float angle = 0;
    // Equal points have no bearing, so the angle stays 0. Otherwise it is counted from +z: a
    // target straight along +z gives 0 and one along +x gives -90, before the slot angle is added.
    if (_pivot != _target) {
        angle = std::atan2(_target.z - _pivot.z, _target.x - _pivot.x) * 57.29578f - 90 + slot;
    }
    Vec3 base = _polarCoord.pivot;
    if (p.isPivotInvert) {
        Vec3 across = RotationAbout(kUp, angle) * (_target - _pivot);
        // Only the horizontal part of the offset is used, so the pivot keeps its height.
        base += Vec3(across.x, 0, across.z);
    }
    Vec3 camera = base + FromEuler(Vec3(_polarCoord.pitch, _polarCoord.yaw, 0)) * Vec3(0, 0, -_polarCoord.radius);
    // The camera is first placed behind the base as if the fight lay along the slot's axis, then
    // swung round the look point to the true bearing. The rotation is taken afterwards, so that it
    // fits the final place.
    camera = TurnAround(camera, _polarCoord.target, angle);
    _resultCameraParam = {camera, CameraLookRotation(camera, _polarCoord.target, _polarCoord.roll),
                          _polarCoord.fieldOfView};

    ++_frame;
    // The frame was counted just before, so an end frame of 0 or 1 already meets the test on the
    // first update. Without a callback the end frame has no effect.
    if (_frame >= _endFrame && _onFinishCallback) {
        _onFinishCallback.CallOnce();
    }
}

// Tracking.

void BattleCameraTracking::StartTracking(const BasicCameraParam& previousCameraParam, BattleCamera* destination,
                                         int durationFrames, int startingDelayFrames, int endingDelayFrames,
                                         Callback<void()> onFinishCallback, EasingType easingType) {
    _previousCameraParam = previousCameraParam;
    // The destination is a plain pointer that is not owned here. It has to live for as long as
    // this camera is updated, even after the move is done.
    _destinationCamera = destination;
    _durationFrames = durationFrames;
    _endingDelayFrames = endingDelayFrames;
    _onFinishCallback = std::move(onFinishCallback);
    _easingType = easingType;
    _currentFrame = 0;
    // The result starts as the old view, which is what shows throughout a starting delay.
    _resultCameraParam = previousCameraParam;
    if (startingDelayFrames < 1) {
        _phase = Phase::Playing;
    } else {
        _startingDelayFrames = startingDelayFrames;
        _phase = Phase::WaitingStart;
    }
}

void BattleCameraTracking::Update() {
    if (!_previousCameraParam || !_destinationCamera) {
        return;
    }
    // This camera drives its destination, so the blend aims at a moving view. The destination
    // should not be updated elsewhere in the same frame, or its sway and timers would advance
    // twice.
    _destinationCamera->Update();
    const BasicCameraParam live = _destinationCamera->param();
    switch (_phase) {
    case Phase::WaitingEnd:
        // The value is compared before it is lowered, so a delay of 3 ends on the third update in
        // this phase.
        if (_endingDelayFrames-- == 1) {
            _phase = Phase::Done;
            _onFinishCallback.CallOnce();
        }
        _resultCameraParam = live;
        break;
    case Phase::Playing: {
        ++_currentFrame;
        // The end is recognised by equality, so the duration must be at least 1. With 4 frames the
        // share t runs 0.25, 0.5, 0.75 and 1, and the last frame shows the destination's view
        // exactly.
        if (_currentFrame == _durationFrames) {
            if (_endingDelayFrames < 1) {
                // The phase is set before the callback runs. A callback that starts a new move on
                // this camera would otherwise have its phase overwritten with Done.
                _phase = Phase::Done;
                _onFinishCallback.CallOnce();
            } else {
                _phase = Phase::WaitingEnd;
            }
        }
        const float t = Easing::GetEaseNormal(_easingType, Clamp01(float(_currentFrame) / float(_durationFrames)));
        _resultCameraParam = BasicCameraParam::Lerp(*_previousCameraParam, live, t, CameraLerpTypeSetting());
        break;
    }
    case Phase::WaitingStart:
        // The result is not written in this phase, so the old view is held while the destination
        // is already being updated.
        if (_startingDelayFrames-- == 1) {
            _phase = Phase::Playing;
        }
        break;
    case Phase::None:
    // After the end the live view is passed through, so the picture keeps following the
    // destination until another camera becomes current.
    case Phase::Done: _resultCameraParam = live; break;
    }
}

// Direct.

void BattleCameraDirect::Initialize() {
    // With no hub or no battle parameters the fields keep their present values.
    if (HubExists() && BattleDataHub().battleParam) {
        const BattleParam& param = *BattleDataHub().battleParam;
        _position = param.directCameraPosition;
        _eularAngles = param.directCameraEulerAngles;
        _fieldOfView = param.directCameraFieldOfView;
    }
}

void BattleCameraDirect::Update() {
    // Without a handle the last pose remains in use.
    if (!handle) {
        return;
    }
    _position = handle->object().position();
    _eularAngles = ToEuler(handle->object().rotation());
    _fieldOfView = handle->fieldOfView;
}

Vec3 BattleCameraDirect::position() const {
    // sideRate mirrors the camera across the plane x = 0: 0 keeps the side, 1 is the full mirror
    // image and 0.5 lies in the middle. An x of 4 with a rate of 0.25 gives 2.
    return {drevan::Lerp(_position.x, -_position.x, Clamp01(sideRate)), _position.y, _position.z};
}

Quat BattleCameraDirect::rotation() const {
    return FromEuler(
        Vec3(_eularAngles.x, LerpAngle(_eularAngles.y, -_eularAngles.y, Clamp01(sideRate)), _eularAngles.z));
}

// Free.

void BattleCameraFree::Initialize() {
    _polarCoord = CameraPolarCoordinate();
    _polarCoord.pitch = 15;
    _polarCoord.yaw = 0;
    _polarCoord.radius = 5;
    _polarCoord.fieldOfView = 50;
    _polarCoord.pivot = _polarCoord.target = Vec3(0, 1, 0);
    const auto touches = Input::fingers();
    // A finger already on the screen is taken as the starting point. It still does not turn the
    // camera, because the gesture type is None until a finger is seen to begin.
    _lastInput0 = touches.size() == 1 ? Vec3(touches[0].position, 0) : Vec3(0);
    _lastInput1 = Vec3(0);
    _lastDistance = 0;
    _centerPotiion = Vec3(0);
    _inputType = InputType::None;
}

void BattleCameraFree::Update() {
    const auto touches = Input::fingers();
    const auto continues = [](const Finger& finger) {
        return finger.phase == FingerPhase::Moved || finger.phase == FingerPhase::Stationary;
    };
    // The number of fingers picks the gesture: one turns, two zoom, three move. Each acts only
    // after its last finger was seen to begin, so lifting two of three fingers does not turn the
    // camera with the one that is left.
    switch (touches.size()) {
    case 1: {
        const Finger& touch = touches[0];
        const Vec3 at(touch.position, 0);
        if (touch.began()) {
            _inputType = InputType::Rotation;
        } else if (continues(touch) && _inputType == InputType::Rotation) {
            const Vec3 delta = at - _lastInput0;
            _polarCoord.yaw += 0.2f * delta.x;
            // A drag of 100 units turns the view by 20 degrees. The pitch stops at 85 degrees
            // either way, short of straight up or down, where the heading would flip.
            _polarCoord.pitch = std::clamp(_polarCoord.pitch - 0.2f * delta.y, -85.0f, 85.0f);
        }
        _lastInput0 = touch.began() || continues(touch) ? at : Vec3(0);
        break;
    }
    case 2: {
        const Vec3 first(touches[0].position, 0);
        const Vec3 second(touches[1].position, 0);
        float distance = 0;
        if (touches[1].began()) {
            // The centre is fixed when the second finger lands, and the distance is measured from
            // the first finger to it. Zooming therefore follows the first finger's path from that
            // point, not the gap between the fingers.
            _centerPotiion = (first + second) * 0.5f;
            distance = glm::length(first - _centerPotiion);
            _inputType = InputType::Scale;
        } else if (continues(touches[1]) && _inputType == InputType::Scale) {
            distance = glm::length(first - _centerPotiion);
            // Moving 20 units further from the centre shortens the radius by 1, within 1 to 100.
            _polarCoord.radius = std::clamp(_polarCoord.radius - 0.05f * (distance - _lastDistance), 1.0f, 100.0f);
        }
        _lastInput0 = first;
        _lastInput1 = second;
        _lastDistance = distance;
        break;
    }
    case 3: {
        const Finger& touch = touches[2];
        const Vec3 at(touch.position, 0);
        if (touch.began()) {
            _inputType = InputType::Position;
        } else if (continues(touch) && _inputType == InputType::Position) {
            const Vec3 delta = at - _lastInput0;
            // The heading is taken a quarter turn back, so that a sideways drag moves across the
            // view. At yaw 0 a drag of 40 units to the right gives a move of -1 in x: the camera
            // goes left and the scene follows the finger.
            const float alpha = (_polarCoord.yaw - 90) * kDegreesToRadians;
            const Vec3 move(0.025f * delta.x * std::sin(alpha), -0.025f * delta.y, 0.025f * delta.x * std::cos(alpha));
            // Pivot and target move by the same amount, which keeps the angle and the distance of
            // the view.
            _polarCoord.pivot += move;
            _polarCoord.target += move;
        }
        _lastInput0 = touch.began() || continues(touch) ? at : Vec3(0);
        break;
    }
    // No finger, or more than three, ends the gesture, and the next one has to begin anew.
    default: _inputType = InputType::None; break;
    }
}

// Overlook.

void BattleCameraOverlook::Initialize(std::shared_ptr<const OverlookCameraParam> inputParams) {
    // The parameters must not be null; they are read here and again on each update. Of the values
    // set below, roll and field of view last, while Update works out radius, pitch and yaw again.
    _inputParams = std::move(inputParams);
    _polarCoord = CameraPolarCoordinate();
    _polarCoord.pitch = _inputParams->Pitch;
    _polarCoord.yaw = _inputParams->Yaw + CameraSlotAngle();
    _polarCoord.roll = _inputParams->Roll;
    _polarCoord.radius = _inputParams->Radius;
    _polarCoord.fieldOfView = _inputParams->FieldOfView;
}

void BattleCameraOverlook::Update() {
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(_inputParams->Depth, _inputParams->Height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    _polarCoord.yaw = CameraSlotAngle();
    // The width shifts the pivot along the world's x axis and is not turned with the slot.
    _polarCoord.pivot = _pivot + Vec3(_inputParams->Width, 0, 0);
    _resultCameraParam = ToCameraParam();
}

// Idle.

void BattleCameraIdleBase::Initialize(std::shared_ptr<const IdleCameraParamBase> inputParams, float move) {
    const IdleCameraParamBase& p = *inputParams;
    _polarCoord = CameraPolarCoordinate();
    _polarCoord.pitch = p.Pitch;
    _polarCoord.yaw = p.Yaw + CameraSlotAngle();
    _polarCoord.roll = p.Roll;
    _polarCoord.radius = p.Radius;
    _polarCoord.fieldOfView = p.FieldOfView;
    _targetFrameMax = p.Frame;
    _targetFrame = 0;
    // The speed is in degrees per update and makes one full sway last Frame updates: 120 frames
    // give 180 / 60 = 3 degrees, or 360 after 120 updates. The lower bound of 1 keeps a frame
    // count of 0 from dividing by zero.
    _speed = 180.0f / std::clamp(float(p.Frame) * 0.5f, 1.0f, 2147483648.0f);
    _move = move;
}

void BattleCameraIdleBase::ChangeTarget(Ref<BaseActor> target, int) {
    // The look point as it stands now, widths included, becomes the start of the ease to the new
    // target.
    _previousTarget = _polarCoord.target;
    _nextTarget = std::move(target);
}

void BattleCameraIdleBase::SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax) {
    _pivot = pivotPosition;
    _target = targetPosition;
    ChangeTarget(std::move(target), frameMax);
    // Updating at once makes the view valid for a caller that reads it straight away. It also
    // advances the sway by one step.
    Update();
}

float BattleCameraIdleBase::Sway(float amplitude) const {
    // The sine is brought into 0 to 1 and eased, then mapped from +amplitude to -amplitude. With
    // linear easing and an amplitude of 2, a position of 0 degrees gives 0, 90 gives -2 and 270
    // gives +2.
    const float s = Easing::GetEaseNormal(GetInputParamsBase().EaseType, (std::sin(_move * kDegreesToRadians) + 1) / 2);
    return amplitude + s * (-amplitude - amplitude);
}

void BattleCameraIdleBase::ApplyWidths(bool alongSlot) {
    const IdleCameraParamBase& p = GetInputParamsBase();
    const auto sideways = [&](float width) {
        return alongSlot ? CameraSlotVector(Vec3(width, 0, 0)) : Vec3(width, 0, 0);
    };
    // The widths are added to what is already there, so each Update must set pivot and target
    // afresh before this call, or the shift would build up frame by frame.
    _polarCoord.pivot += sideways(p.IsWidthMove ? Sway(p.Width) : p.Width);
    _polarCoord.target += sideways(p.IsTargetWidthMove ? Sway(p.TargetWidth) : p.TargetWidth);
    // The look point is drawn towards the unshifted pivot after its own width was added, so the
    // ratio scales that width and the height as well. A ratio of 1 leaves it in place.
    _polarCoord.target = _pivot + (_polarCoord.target - _pivot) * p.TargetDepthRatio;
}

void BattleCameraIdleBase::ApplyDistance() {
    const IdleCameraParamBase& p = GetInputParamsBase();
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(p.Depth, p.Height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    // Yaw is the slot's alone here; the asset's yaw from Initialize is replaced.
    _polarCoord.yaw = CameraSlotAngle();
}

BattleCameraIdleAll::BattleCameraIdleAll(const CameraField& field,
                                         std::shared_ptr<const IdleAllCameraParam> inputParams, float move)
    : BattleCameraIdleOf(field, std::move(inputParams), move) {
    // At least one frame, so the share of the ease can be divided by it.
    _changeTargetFrameMax = float(std::clamp(_inputParams->ChangeTargetFrame, 1, INT_MAX));
}

void BattleCameraIdleAll::Initialize(std::shared_ptr<const IdleCameraParamBase> inputParams, float move) {
    BattleCameraIdleOf::Initialize(std::move(inputParams), move);
    _changeTargetFrameMax = float(std::clamp(_inputParams->ChangeTargetFrame, 1, INT_MAX));
    // The ease counter starts over, since the camera object is reused each time its view is
    // chosen.
    _changeTargetFrame = 0;
}

void BattleCameraIdleAll::ChangeTarget(Ref<BaseActor> target, int frameMax) {
    UpdateEnemyBasePosition(target.get());
    BattleCameraIdleBase::ChangeTarget(std::move(target), frameMax);
    // INT_MAX stands for the asset's own ChangeTargetFrame; any other value is the length of the
    // ease in frames.
    _changeTargetFrameMax = float(frameMax == INT_MAX ? _inputParams->ChangeTargetFrame : frameMax);
    _changeTargetFrame = 0;
}

void BattleCameraIdleAll::SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax) {
    // The base positions are set first because the base class's SetLookAt ends with an update that
    // reads them. That update also works out the pivot and the target anew, so the two points
    // passed in do not last.
    UpdatePlayerBasePosition();
    UpdateEnemyBasePosition(target.get());
    BattleCameraIdleBase::SetLookAt(pivotPosition, targetPosition, std::move(target), frameMax);
}

void BattleCameraIdleAll::UpdatePlayerBasePosition() {
    _pivotPlayerPosition = _targetPlayerPosition = _field.GetPlayerCenterPosition();
}

void BattleCameraIdleAll::UpdateEnemyBasePosition(const BaseActor* target) {
    _pivotEnemyPosition = _field.GetEnemyCenterPosition();
    _targetEnemyPosition = HomeOf(target);
}

void BattleCameraIdleAll::Update() {
    const IdleAllCameraParam& p = *_inputParams;
    _move += _speed;
    _changeTargetFrame += 1;
    _pivot = _pivotPlayerPosition + (_targetPlayerPosition - _pivotPlayerPosition) * p.PivotWidthRatio;
    _polarCoord.pivot = _pivot;
    // The view aims between the enemies' centre and the chosen enemy. With the centre at x = 0,
    // the target at x = 6 and a ratio of 0.5, the look point is at x = 3.
    _target = _pivotEnemyPosition + (_targetEnemyPosition - _pivotEnemyPosition) * p.TargetWidthRatio +
              Vec3(0, p.TargetHeight, 0);
    _polarCoord.target = _target;
    ApplyWidths(true);
    const float e = Easing::GetEaseNormal(p.ChangeTargetEasing,
                                          Clamp01(_changeTargetFrame / std::max(1.0f, _changeTargetFrameMax)));
    // At e = 0 the look point is still the previous one, and at e = 1 it is the new one. The blend
    // comes after the widths because the previous point already contains them; the other way round
    // they would be counted twice.
    _polarCoord.target += (_previousTarget - _polarCoord.target) * (1 - e);
    ApplyDistance();
}

void BattleCameraIdleShort::SetLookAt(Vec3, Vec3, Ref<BaseActor> target, int frameMax) {
    // The two points passed in are ignored. The pivot is the player position that the field gives
    // for the target's home, so it depends on which enemy is chosen.
    _pivot = _field.GetPlayerPosition(HomeOf(target.get()), 0.1f);
    _target = HomeOf(target.get());
    BattleCameraIdleBase::ChangeTarget(std::move(target), frameMax);
    Update();
}

void BattleCameraIdleShort::Update() {
    const IdleShortCameraParam& p = *_inputParams;
    _move += _speed;
    _polarCoord.pivot = _pivot;
    // The target's home is read on each update, so a change of target takes effect at once,
    // without an ease. Its height is replaced by the asset's.
    const Vec3 next = HomeOf(_nextTarget.get());
    _polarCoord.target = Vec3(next.x, p.TargetHeight, next.z);
    ApplyWidths(false);
    ApplyDistance();
}

void BattleCameraIdleLong::UpdatePlayerBasePosition(const BaseActor* target) {
    // These are the two ends of the pivot's range: the player position found for the field's
    // origin and the one found for the target. PivotWidthRatio in Update picks the point between
    // them.
    _pivotPlayerPosition = _field.GetPlayerPosition(Vec3(0), 0.1f);
    _targetPlayerPosition = _field.GetPlayerPosition(HomeOf(target), 0.1f);
}

void BattleCameraIdleLong::UpdateEnemyBasePosition(const BaseActor* target) {
    _pivotEnemyPosition = _field.GetEnemyPosition(Vec3(0), 0.1f);
    _targetEnemyPosition = HomeOf(target);
}

void BattleCameraIdleLong::SetLookAt(Vec3, Vec3, Ref<BaseActor> target, int frameMax) {
    // Both position pairs must be ready before the Update at the end, which builds the view from
    // them and not from the points passed in.
    UpdatePlayerBasePosition(target.get());
    UpdateEnemyBasePosition(target.get());
    _pivot = _pivotPlayerPosition;
    _target = _pivotEnemyPosition;
    BattleCameraIdleBase::ChangeTarget(std::move(target), frameMax);
    Update();
}

void BattleCameraIdleLong::Update() {
    const IdleLongCameraParam& p = *_inputParams;
    _move += _speed;
    // A ratio of 0 keeps the pivot at the position found for the origin, and 1 moves it to the one
    // found for the target. The look point is placed between its own two ends in the same way.
    _pivot = _pivotPlayerPosition + (_targetPlayerPosition - _pivotPlayerPosition) * p.PivotWidthRatio;
    _polarCoord.pivot = _pivot;
    _polarCoord.target = _pivotEnemyPosition + (_targetEnemyPosition - _pivotEnemyPosition) * p.TargetWidthRatio +
                         Vec3(0, p.TargetHeight, 0);
    ApplyWidths(false);
    ApplyDistance();
}

// Attacking.

BattleCameraAttacking::BattleCameraAttacking(std::shared_ptr<const AttackingCameraParam> inputParams)
    : _inputParams(std::move(inputParams)) {
    // The parameters must not be null here or in StartTracking; StartAttackShot puts in a default
    // asset for a missing one.
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(_inputParams->depth, _inputParams->height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    _polarCoord.yaw = _inputParams->yaw + CameraSlotAngle();
    _polarCoord.roll = _inputParams->roll;
    _polarCoord.fieldOfView = _inputParams->fieldOfView;
}

void BattleCameraAttacking::StartTracking(std::shared_ptr<const AttackingCameraParam> attackingCameraParam,
                                          const BasicCameraParam& previousCameraParam, Ref<BaseActor> pivot,
                                          Ref<BaseActor> target, Callback<void()> onFinishCallback, bool isShort) {
    _inputParams = std::move(attackingCameraParam);
    _previousCameraParam = previousCameraParam;
    _pivot = std::move(pivot);
    _target = std::move(target);
    _onFinishCallback = std::move(onFinishCallback);
    _durationFrames = _inputParams->durationFrames;
    _currentFrame = 0;
    _endingDelayFrames = _inputParams->endingDelayFrames;
    if (_inputParams->startingDelayFrames < 1) {
        _phase = Phase::Playing;
    } else {
        _startingDelayFrames = _inputParams->startingDelayFrames;
        _phase = Phase::WaitingStart;
    }
    // The old view is shown through the starting delay, until the first playing update replaces
    // it.
    _resultCameraParam = previousCameraParam;
    if (_pivot && _target) {
        const Vec3 a = _target->position - _pivot->position;
        const Vec3 b = _target->position - previousCameraParam.position;
        // The sign tells on which side of the line from pivot to target the old camera stood. With
        // the pivot at the origin, the target at (0, 0, 10) and the camera at (3, 0, -5), the
        // value is 10 * -3 - 0 * 15 = -30, so the flag is set; at x = -3 it is not.
        _isInvert = a.z * b.x - a.x * b.z < 0;
    }
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(_inputParams->depth, _inputParams->height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    _polarCoord.yaw = CameraSlotAngle();
    _polarCoord.fieldOfView = _inputParams->fieldOfView;
    _isShort = isShort;
}

void BattleCameraAttacking::EndTracking(bool isLastFrame) {
    // The end view is worked out first and then stored as the start of later blends, so a blend
    // from here on begins at the place already reached.
    SetResultCameraParam(1);
    if (isLastFrame) {
        _currentFrame = _durationFrames;
    }
    _previousCameraParam = _resultCameraParam;
}

void BattleCameraAttacking::SetResultCameraParam(float t) {
    if (!_pivot || !_target) {
        return;
    }
    const AttackingCameraParam& p = *_inputParams;
    const Vec2 polar = CameraPolarCoordinate::tangent2Poler(p.depth, p.height);
    _polarCoord.radius = polar.x;
    _polarCoord.pitch = polar.y;
    _polarCoord.yaw = CameraSlotAngle();
    _polarCoord.pivot = _pivot->position + Vec3(Sign() * p.width, 0, 0);
    const Vec3 tp = _target->position + Vec3(Sign() * p.targetWidth, 0, 0);
    // The lower bound keeps the look point from falling onto the pivot, which would leave the view
    // without a direction.
    const float s = std::clamp(p.spacingRatio, 0.001f, 1.0f);
    const Vec3 pv = _polarCoord.pivot;
    _polarCoord.target = Vec3(pv.x + (tp.x - pv.x) * s, p.targetHeight, pv.z + (tp.z - pv.z) * s);
    const float e = Easing::GetEaseNormal(EasingType::QuarticOut, Clamp01(t));
    // The end view is computed again on each call from the actors' present positions, so the shot
    // closes in on moving actors.
    _resultCameraParam = BasicCameraParam::Lerp(_previousCameraParam, ToCameraParam(), e, CameraLerpTypeSetting());
}

BasicCameraParam BattleCameraAttacking::ToCameraParam() const {
    const AttackingCameraParam& p = *_inputParams;
    Vec3 look = _polarCoord.target;
    Vec3 from = _polarCoord.pivot;
    Vec3 to = _polarCoord.target;
    // A short shot looks at the actors where they are now but takes its bearing from their home
    // positions. The angle therefore stays steady while the attacker runs up to the target and the
    // two come close together.
    if (_isShort && _pivot && _target) {
        const float s = std::clamp(p.spacingRatio, 0.001f, 1.0f);
        const Vec3 pp = _pivot->position;
        const Vec3 tp = _target->position;
        look = Vec3(pp.x + s * (tp.x - pp.x), p.targetHeight, pp.z + s * (tp.z - pp.z));
        from = _pivot->homePosition + Vec3(Sign() * p.width, 0, 0);
        to = _target->homePosition + Vec3(Sign() * p.targetWidth, 0, 0);
    }
    const float phi = std::atan2(to.z - from.z, to.x - from.x);
    // This point supplies only the camera's height and its horizontal distance d. The place itself
    // is set below, d behind the look point along the bearing: with a bearing along +z, a look
    // point at z = 5 and d = 8, the camera is at z = -3.
    const Vec3 c =
        _polarCoord.pivot + FromEuler(Vec3(_polarCoord.pitch, _polarCoord.yaw, 0)) * Vec3(0, 0, -_polarCoord.radius);
    const float d = glm::length(Vec2(c.x - _polarCoord.target.x, c.z - _polarCoord.target.z));
    Vec3 camera(look.x - d * std::cos(phi), c.y, look.z - d * std::sin(phi));
    const Quat rotation = CameraLookRotation(camera, look, _polarCoord.roll);
    // The height is raised after the rotation was taken, so the picture shifts without tilting.
    camera.y += p.pivotHeight;
    return {camera, rotation, _polarCoord.fieldOfView};
}

void BattleCameraAttacking::Update() {
    // If an actor is missing, the counters stand still too, and the callback does not run.
    if (!_pivot || !_target) {
        return;
    }
    switch (_phase) {
    case Phase::WaitingEnd:
        if (_endingDelayFrames-- == 1) {
            _phase = Phase::Done;
            _onFinishCallback.CallOnce();
        }
        _resultCameraParam = ToCameraParam();
        break;
    case Phase::Playing:
        ++_currentFrame;
        if (_currentFrame == _durationFrames) {
            if (_endingDelayFrames < 1) {
                _phase = Phase::Done;
                _onFinishCallback.CallOnce();
            } else {
                _phase = Phase::WaitingEnd;
            }
        }
        // This also runs on the frame that ends the phase, so the shot reaches its full end view.
        // The divisor is kept at 1 or more for assets without a duration.
        SetResultCameraParam(Clamp01(float(_currentFrame) / float(std::max(1, _durationFrames))));
        break;
    case Phase::WaitingStart:
        if (_startingDelayFrames-- == 1) {
            _phase = Phase::Playing;
        }
        break;
    case Phase::None:
    // Once done, the view still follows the actors, now without any blend from the old view.
    case Phase::Done: _resultCameraParam = ToCameraParam(); break;
    }
}

// Skill.

BattleCameraSkill::BattleCameraSkill(Ref<CameraMotionController> cameraMotionController)
    : _cameraMotionController(std::move(cameraMotionController)) {}

void BattleCameraSkill::PlaySkill(Ref<SceneObject> actorTransform, int cameraID, Callback<void()> onFinishCallback,
                                  Callback<Ref<SceneObject>()> subposition) {
    // Skill clips run at their own size; a scale left over from a result shot is reset here.
    _scale = 1;
    _Play(cameraID, std::move(actorTransform), std::move(onFinishCallback), std::move(subposition));
}

void BattleCameraSkill::PlayWin(Ref<SceneObject> actorTransform, float height, int baseModelType,
                                Callback<void()> onFinishCallback) {
    _SetOffset(height, baseModelType);
    _Play(WinCameraID, std::move(actorTransform), std::move(onFinishCallback), {});
}

void BattleCameraSkill::PlayLose(Ref<SceneObject> actorTransform, float height, int baseModelType,
                                 Callback<void()> onFinishCallback) {
    _SetOffset(height, baseModelType);
    _Play(LoseCameraID, std::move(actorTransform), std::move(onFinishCallback), {});
}

void BattleCameraSkill::_Play(int id, Ref<SceneObject> actorTransform, Callback<void()> onFinishCallback,
                              Callback<Ref<SceneObject>()> subposition) {
    _parent = actorTransform;
    _animationId = id;
    // The callback is stored before the check for a controller. With no controller a skill does
    // not count as playing, so the next Update still runs the callback and the battle is not kept
    // waiting.
    _finishCallback = std::move(onFinishCallback);
    if (!_cameraMotionController) {
        return;
    }
    // The rig is moved only when there is an actor; otherwise it stays under its present parent.
    if (_parent) {
        _cameraMotionController->object().SetParent(_parent);
    }
    _cameraMotionController->Play(id, _parent, std::move(subposition));
}

void BattleCameraSkill::_SetOffset(float height, int baseModelType) {
    if (!HubExists() || !BattleDataHub().baseModelHeight) {
        _scale = 1;
        return;
    }
    const BaseModelHeight& table = *BattleDataHub().baseModelHeight;
    // Model types count from 1 and the table from 0; type 0 shares the first entry.
    const size_t index = size_t(std::max(baseModelType - 1, 0));
    const float base = (index < table.heights.size() ? table.heights[index] : 0) + table.hairHeight;
    // The clip is scaled by the unit's height against its base model with hair. A base of 150 plus
    // 10 for hair and a unit of 176 give 1.1. Without a usable base the clip keeps its size.
    _scale = base > 0 ? height / base : 1;
}

void BattleCameraSkill::Stop() {
    if (_cameraMotionController) {
        _cameraMotionController->Stop();
    }
}

bool BattleCameraSkill::IsPlayingSkill() const {
    return _cameraMotionController && _cameraMotionController->IsPlaying(_animationId, 0);
}

bool BattleCameraSkill::IsPlayingWin() const {
    return _cameraMotionController && _cameraMotionController->IsPlaying(WinCameraID, 0);
}

bool BattleCameraSkill::IsPlayingLose() const {
    return _cameraMotionController && _cameraMotionController->IsPlaying(LoseCameraID, 0);
}

Vec3 BattleCameraSkill::position() const {
    if (!_cameraMotionController) {
        return Vec3(0);
    }
    const Vec3 m = _cameraMotionController->position();
    const Vec3 p = _parent ? _parent->position() : Vec3(0);
    // The horizontal offset is scaled about the actor, so a taller unit is seen from further off,
    // while the height is scaled from zero. With a scale of 1.1, an actor at x = 2 and a clip
    // camera at x = 4 and y = 1, the result is x = 4.2 and y = 1.1 above the actor.
    return p + Vec3(_scale * (m.x - p.x), _scale * m.y, _scale * (m.z - p.z));
}

Quat BattleCameraSkill::rotation() const {
    return _cameraMotionController ? _cameraMotionController->rotation() : kNoRotation;
}

float BattleCameraSkill::fieldOfView() const {
    return _cameraMotionController ? _cameraMotionController->fieldOfView() : 90;
}

void BattleCameraSkill::Update() {
    // Result clips are not stopped when they run out, so their last view stays on screen. Their
    // callback is not run from here either.
    if (_animationId == WinCameraID || _animationId == LoseCameraID) {
        return;
    }
    // The end of a skill is found by asking the controller on each update. The clip is stopped
    // before the callback, which may move the rig and change the current camera.
    if (!IsPlayingSkill()) {
        Stop();
        _finishCallback.CallOnce();
    }
}

} // namespace drevan
