#pragma once

#include <memory>

#include "battle/camera/battle_camera.h"
#include "battle/camera/camera_params.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace drevan {

class BaseActor;
class CameraMotionController;
class DirectCameraHandle;
class SceneObject;

/// What the idle modes ask of the field: the sides' centres and the resting places of their front units.
class CameraField {
public:
    virtual ~CameraField() = default;
    virtual Vec3 GetPlayerCenterPosition() const = 0;
    virtual Vec3 GetEnemyCenterPosition() const = 0;
    virtual Vec3 GetPlayerPosition(Vec3 position, float limitDistance) const = 0;
    virtual Vec3 GetEnemyPosition(Vec3 position, float limitDistance) const = 0;
};

/// A framed shot from a pivot towards a target, held for a count of steps.
class BattleCameraFixed final : public BattleCamera {
public:
    BattleCameraFixed(std::shared_ptr<const FixedCameraParam> inputParams, int endFrame,
                      Callback<void()> onFinishCallback = {});

    void SetLookAt(const BaseActor* player, const BaseActor* enemy);
    void SetLookAt(Vec3 playerPosition, Vec3 enemyPosition);

    Vec3 position() const override;
    Quat rotation() const override { return _resultCameraParam.rotation; }
    float fieldOfView() const override { return _resultCameraParam.fieldOfView; }
    void Update() override;
    bool isDone() const override { return _frame >= _endFrame; }
    std::string debugInfo() const override { return _polarCoord.debugInfo(); }
    const FixedCameraParam& GetInputParams() const { return *_inputParams; }

    Vec3 _pivot{0};
    Vec3 _target{0};

private:
    CameraPolarCoordinate _polarCoord;
    std::shared_ptr<const FixedCameraParam> _inputParams;
    BasicCameraParam _resultCameraParam;
    int _frame = 0;
    int _endFrame = 0;
    Callback<void()> _onFinishCallback;
};

/// A transition from a captured pose into another mode's live pose, with waits before and after.
class BattleCameraTracking final : public BattleCamera {
public:
    BattleCameraTracking() = default;

    void StartTracking(const BasicCameraParam& previousCameraParam, BattleCamera* destination, int durationFrames,
                       int startingDelayFrames, int endingDelayFrames, Callback<void()> onFinishCallback,
                       EasingType easingType);

    Vec3 position() const override { return _resultCameraParam.position; }
    Quat rotation() const override { return _resultCameraParam.rotation; }
    float fieldOfView() const override { return _resultCameraParam.fieldOfView; }
    void Update() override;
    bool isDone() const override { return _phase == Phase::Done; }
    Phase phase() const { return _phase; }

private:
    Phase _phase = Phase::None;
    std::optional<BasicCameraParam> _previousCameraParam;
    BattleCamera* _destinationCamera = nullptr;
    BasicCameraParam _resultCameraParam;
    int _durationFrames = 0;
    int _currentFrame = 0;
    int _startingDelayFrames = 0;
    int _endingDelayFrames = 0;
    EasingType _easingType = EasingType::QuarticOut;
    Callback<void()> _onFinishCallback;
};

/// A pose from the battle tuning, or copied from a hand-placed handle, optionally mirrored left to right.
class BattleCameraDirect final : public BattleCamera {
public:
    BattleCameraDirect() { Initialize(); }
    void Reset() { Initialize(); }

    Vec3 position() const override;
    Quat rotation() const override;
    float fieldOfView() const override { return _fieldOfView; }
    void Update() override;

    /// Where the step copies its pose from; none keeps the tuning's.
    Ref<DirectCameraHandle> handle;
    /// 0 as stored, 1 mirrored.
    float sideRate = 0;

private:
    void Initialize();

    Vec3 _position{0};
    Vec3 _eularAngles{0};
    float _fieldOfView = 50;
};

/// An orbit camera driven by touches: one finger turns, two pinch the distance, three move the centre.
class BattleCameraFree final : public BattleCamera {
public:
    NESTED_ENUM(InputType, None, Scale, Rotation, Position);

    BattleCameraFree() { Initialize(); }
    void Reset() { Initialize(); }

    Vec3 position() const override { return _polarCoord.position(); }
    Quat rotation() const override { return _polarCoord.rotation(); }
    float fieldOfView() const override { return _polarCoord.fieldOfView; }
    void Update() override;
    Vec3 GetPivotPosition() const override { return _pivot; }
    Vec3 GetTargetPosition() const override { return _target; }
    const CameraPolarCoordinate& polar() const { return _polarCoord; }
    InputType inputType() const { return _inputType; }

private:
    void Initialize();

    CameraPolarCoordinate _polarCoord;
    Vec3 _pivot{0};
    Vec3 _target{0};
    Vec3 _lastInput0{0};
    Vec3 _lastInput1{0};
    float _lastDistance = 0;
    Vec3 _centerPotiion{0};
    InputType _inputType = InputType::None;
};

/// The fixed high view over the whole field.
class BattleCameraOverlook final : public BattleCamera {
public:
    explicit BattleCameraOverlook(std::shared_ptr<const OverlookCameraParam> inputParams) { Initialize(inputParams); }
    void Initialize(std::shared_ptr<const OverlookCameraParam> inputParams);

    Vec3 position() const override { return _resultCameraParam.position; }
    Quat rotation() const override { return _resultCameraParam.rotation; }
    float fieldOfView() const override { return _resultCameraParam.fieldOfView; }
    void Update() override;
    BasicCameraParam ToCameraParam() const { return _polarCoord.ToCameraParam(); }

private:
    CameraPolarCoordinate _polarCoord;
    BasicCameraParam _resultCameraParam;
    std::shared_ptr<const OverlookCameraParam> _inputParams;
    Vec3 _pivot{0};
};

/// Base of the idle shots: a slow sideways sway whose angle carries over from one idle shot to the next.
class BattleCameraIdleBase : public BattleCamera {
public:
    explicit BattleCameraIdleBase(const CameraField& field) : _field(field) {}

    virtual void Initialize(std::shared_ptr<const IdleCameraParamBase> inputParams, float move);
    virtual void ChangeTarget(Ref<BaseActor> target, int frameMax);
    virtual void SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax);
    virtual const IdleCameraParamBase& GetInputParamsBase() const = 0;

    Vec3 position() const override { return _polarCoord.position() + Vec3(0, GetInputParamsBase().PivotHeight, 0); }
    Quat rotation() const override { return _polarCoord.rotation(); }
    float fieldOfView() const override { return _polarCoord.fieldOfView; }
    void Update() override { _move += _speed; }
    Vec3 GetPivotPosition() const override { return _pivot; }
    Vec3 GetTargetPosition() const override { return _target; }
    std::string debugInfo() const override { return _polarCoord.debugInfo(); }
    float GetMove() const { return _move; }

protected:
    /// The swaying offset of amplitude `amplitude`: from +amplitude to -amplitude as the sway turns.
    float Sway(float amplitude) const;
    /// Moves the polar pivot and look-at point sideways by the asset's widths, swaying where it says so, along the
    /// field's yaw when `alongSlot`, and then pulls the look-at point towards `_pivot` by its depth ratio.
    void ApplyWidths(bool alongSlot);
    /// The last step of every idle shot: pitch and radius from the asset's height and depth.
    void ApplyDistance();

    const CameraField& _field;
    CameraPolarCoordinate _polarCoord;
    Vec3 _pivot{0};
    Vec3 _target{0};
    Vec3 _previousTarget{0};
    Ref<BaseActor> _nextTarget;
    int _targetFrameMax = 0;
    int _targetFrame = 0;
    float _speed = 0;
    float _move = 0;
};

/// What every idle shot repeats: its own kind of parameters, taken by the constructor and kept by `Initialize` when
/// they are of that kind.
template <class Params>
class BattleCameraIdleOf : public BattleCameraIdleBase {
public:
    BattleCameraIdleOf(const CameraField& field, std::shared_ptr<const Params> inputParams, float move)
        : BattleCameraIdleBase(field) {
        BattleCameraIdleOf::Initialize(std::move(inputParams), move);
    }

    void Initialize(std::shared_ptr<const IdleCameraParamBase> inputParams, float move) override {
        BattleCameraIdleBase::Initialize(inputParams, move);
        if (auto own = std::dynamic_pointer_cast<const Params>(inputParams)) {
            _inputParams = std::move(own);
        }
    }
    const IdleCameraParamBase& GetInputParamsBase() const override { return *_inputParams; }

protected:
    std::shared_ptr<const Params> _inputParams;
};

/// The wide shot from the player side's centre towards the enemy side.
class BattleCameraIdleAll final : public BattleCameraIdleOf<IdleAllCameraParam> {
public:
    BattleCameraIdleAll(const CameraField& field, std::shared_ptr<const IdleAllCameraParam> inputParams, float move);

    void Initialize(std::shared_ptr<const IdleCameraParamBase> inputParams, float move) override;
    void ChangeTarget(Ref<BaseActor> target, int frameMax) override;
    void SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax) override;
    void Update() override;

    void UpdatePlayerBasePosition();
    void UpdateEnemyBasePosition(const BaseActor* target);

private:
    float _changeTargetFrameMax = 1;
    float _changeTargetFrame = 0;
    Vec3 _pivotPlayerPosition{0}, _targetPlayerPosition{0}, _pivotEnemyPosition{0}, _targetEnemyPosition{0};
};

/// The close shot from the player unit in line with the chosen enemy.
class BattleCameraIdleShort final : public BattleCameraIdleOf<IdleShortCameraParam> {
public:
    using BattleCameraIdleOf::BattleCameraIdleOf;

    void SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax) override;
    void Update() override;
};

/// The longer shot along the line between the two sides.
class BattleCameraIdleLong final : public BattleCameraIdleOf<IdleLongCameraParam> {
public:
    using BattleCameraIdleOf::BattleCameraIdleOf;

    void SetLookAt(Vec3 pivotPosition, Vec3 targetPosition, Ref<BaseActor> target, int frameMax) override;
    void Update() override;

    void UpdatePlayerBasePosition(const BaseActor* target);
    void UpdateEnemyBasePosition(const BaseActor* target);

private:
    Vec3 _pivotPlayerPosition{0}, _targetPlayerPosition{0}, _pivotEnemyPosition{0}, _targetEnemyPosition{0};
};

/// Frames an exchange: a player unit is always the pivot, its opponent the target.
class BattleCameraAttacking final : public BattleCamera {
public:
    explicit BattleCameraAttacking(std::shared_ptr<const AttackingCameraParam> inputParams);

    void StartTracking(std::shared_ptr<const AttackingCameraParam> attackingCameraParam,
                       const BasicCameraParam& previousCameraParam, Ref<BaseActor> pivot, Ref<BaseActor> target,
                       Callback<void()> onFinishCallback, bool isShort);
    void EndTracking(bool isLastFrame);
    void SetResultCameraParam(float t);
    BasicCameraParam ToCameraParam() const;
    /// Starts the shot at its final framing.
    void JumpToEnd() {
        SetResultCameraParam(1);
        _previousCameraParam = _resultCameraParam;
    }
    void OnAttackImpact(const AttackingCameraParam&) {}

    Vec3 position() const override { return _resultCameraParam.position; }
    Quat rotation() const override { return _resultCameraParam.rotation; }
    float fieldOfView() const override { return _resultCameraParam.fieldOfView; }
    void Update() override;
    std::string debugInfo() const override { return _polarCoord.debugInfo(); }
    const AttackingCameraParam& GetInputParams() const { return *_inputParams; }
    Vec3 GetPivot() const { return _polarCoord.pivot; }
    Vec3 GetTarget() const { return _polarCoord.target; }
    bool isInvert() const { return _isInvert; }

private:
    float Sign() const { return _isInvert ? -1.0f : 1.0f; }

    std::shared_ptr<const AttackingCameraParam> _inputParams;
    CameraPolarCoordinate _polarCoord;
    Ref<BaseActor> _pivot;
    Ref<BaseActor> _target;
    bool _isInvert = false;
    bool _isShort = false;
    Phase _phase = Phase::None;
    BasicCameraParam _previousCameraParam;
    BasicCameraParam _resultCameraParam;
    int _durationFrames = 0;
    int _currentFrame = 0;
    int _startingDelayFrames = 0;
    int _endingDelayFrames = 0;
    Callback<void()> _onFinishCallback;
};

/// Plays the rig's animated skill, win and lose cameras around a unit.
class BattleCameraSkill final : public BattleCamera {
public:
    static constexpr int IdleCameraID = 0;
    static constexpr int WinCameraID = 900;
    static constexpr int LoseCameraID = 910;

    explicit BattleCameraSkill(Ref<CameraMotionController> cameraMotionController);

    void PlaySkill(Ref<SceneObject> actorTransform, int cameraID, Callback<void()> onFinishCallback,
                   Callback<Ref<SceneObject>()> subposition);
    void PlayWin(Ref<SceneObject> actorTransform, float height, int baseModelType, Callback<void()> onFinishCallback);
    void PlayLose(Ref<SceneObject> actorTransform, float height, int baseModelType, Callback<void()> onFinishCallback);
    void Stop();
    bool IsPlayingSkill() const;
    bool IsPlayingWin() const;
    bool IsPlayingLose() const;
    void SetScale(float scale) { _scale = scale; }
    int animationId() const { return _animationId; }
    /// The unit that the shot plays around.
    Ref<SceneObject> actorTransform() const { return _parent; }

    Vec3 position() const override;
    Quat rotation() const override;
    float fieldOfView() const override;
    void Update() override;

private:
    void _Play(int id, Ref<SceneObject> actorTransform, Callback<void()> onFinishCallback,
               Callback<Ref<SceneObject>()> subposition);
    void _SetOffset(float height, int baseModelType);

    Ref<CameraMotionController> _cameraMotionController;
    float _scale = 1;
    Ref<SceneObject> _parent;
    int _animationId = 0;
    Callback<void()> _finishCallback;
};

} // namespace drevan
