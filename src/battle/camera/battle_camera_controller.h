/*
 * Declares a controller that owns one object per kind of camera mode and points at the current one
 * through _currentCamera. The battle's phase calls and the state machine decide which mode that
 * is, and the state handlers write its pose into _position, _rotation and _fieldOfView, which the
 * accessors return. Shake and zoom live in the controller, not in the modes, so they carry on
 * across a change of mode unless a handler clears them. Stepping does nothing until
 * _isUpdateStateEnable is set.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/camera/camera_modes.h"
#include "engine/core/curve.h"
#include "engine/scene/single_component.h"
#include "shell/state_machine.h"

namespace drevan {

class BattleActor;

/// Decides where the battle camera looks: one mode at a time (openings, idle shots, attack shots, skill cameras,
/// the overlook view and the result shots), with a shake and a combo zoom laid over it. All of it runs in the
/// battle's fixed step; the battle copies the result pose to the real camera.
class BattleCameraController final : public SingleComponent<BattleCameraController>, public CameraField {
public:
    // The state picks the handler that publishes the pose, while the mode supplies it. Blank,
    // BattleStartProduction and Result copy the pose as it is, Idle adds shake, look-at turn and
    // zoom, and Attaking adds the shake alone.
    NESTED_ENUM(State, Blank, BattleStartProduction, AreaStartProduction, Idle, Attaking, BossDeath, Result);
    // Overlook suspends the automatic idle shots: neither entering Idle nor the _idleFrame
    // countdown picks a new one until the type is Standard again.
    NESTED_ENUM(CameraType, Standard, Overlook);
    // Buff is a passing shot: it survives entry into Idle, and when its frames run out it is
    // followed by All, where the other types are asked for again.
    NESTED_ENUM(CameraIdleType, None, All, Buff, Short, Long, Max);
    // Break is the one type that OnUpdateAttaking times itself, going idle after the tuned number
    // of frames.
    NESTED_ENUM(CameraAttackType, Standard, Shift, Break, Skill, SkillEnd, CutSkillEnd);
    NESTED_ENUM(CameraResultType, Blank, Win, Lose);
    NESTED_ENUM(Turn, PlayerSide, EnemySide);
    // The values index both attacking asset lists, so their order must match the order of the
    // assets set up with the scene. Inserting one in the middle shifts the asset of each value
    // after it.
    NESTED_ENUM(AttackingCameraType, Short, Long, Shift, Break, BreakLong, Skill, SkillLong, CutSkill, BreakPvP,
                BreakRaid, BreakLongPvP, BreakLongRaid, Max);
    // Indexes _listFixedCameraParam under the same ordering rule.
    NESTED_ENUM(FixedCameraType, SessionStart, BossSessionStart, BossSessionEnd, RaidBossSessionStart,
                RaidBossSessionEnd, Max);
    NESTED_ENUM(ZoomPhase, Idle, In, Stay, Out);
    using CameraShakeType = CommonCameraParam::CameraShakeType;

    // Shared by the state machine and ChangeCurrentCamera, so both agree on what counts as a
    // change of state.
    static bool StateComparer(State a, State b) { return a == b; }

    BattleCameraController();
    ~BattleCameraController() override;

    // Phase calls of the battle.
    void Initialize(bool isSkip);
    void StartSession(std::vector<Ref<BattleActor>> listPlayer, std::vector<Ref<BattleActor>> listEnemy);
    void StartBossSession(Ref<BattleActor> attacker, Ref<BattleActor> target, std::vector<Ref<BattleActor>> listPlayer,
                          std::vector<Ref<BattleActor>> listEnemy);
    void OnStartSessionExit(Ref<BattleActor> attacker, Ref<BattleActor> target);
    void PlaySkillCamera(Ref<BattleActor> actor, Ref<BattleActor> target, int actionType, int cameraID);
    void Break(Ref<BattleActor> attacker, Ref<BattleActor> target);
    void BossDeath(Ref<BattleActor> attacker, Ref<BattleActor> target);
    void PlayWinCamera(Ref<BattleActor> actor, Callback<void()> onFinishCallback, bool isForce);
    void PlayLoseCamera(Ref<BattleActor> actor, Callback<void()> onFinishCallback, bool isForce);
    bool IsPlayingWinCamera(bool isWait) const;
    bool IsPlayingLoseCamera(bool isWait) const;
    void OnContinue();
    void SetParentSkillCamera();
    void ChangeTarget(Ref<BattleActor> target);
    std::string ToggleCameraType();
    std::string CameraTypeString() const;
    void SetShake(CameraShakeType shakeType);
    // Progress made here is thrown away while the state is Attaking, whose handler resets the
    // phase, the angle and the look-at weight on each step.
    void SetZoom(int zoomInFrame, int zoomStayFrame, int zoomOutFrame, float zoomAngle, const Curve& zoomInCurve,
                 const Curve& zoomOutCurve, Vec3 targetPosition, float lookAtMax);
    void RewindZoom();
    void OnAttackImpact(Ref<BattleActor> attacker);
    bool isIdleCam() const { return CurrentState() == State::Idle; }
    void ToPlayerTurn() { _currentTurn = Turn::PlayerSide; }
    void ToEnemyTurn() { _currentTurn = Turn::EnemySide; }
    // ExplicitUpdate returns at once from here on, so the last published pose stays in place
    // instead of falling back to a default.
    void OnFinishBattleScene() { _isUpdateStateEnable = false; }
    void ExplicitUpdate();

    // Going idle and the attack shots.
    void Idle(Ref<BattleActor> attacker, Ref<BattleActor> target, int durationFrame, State state);
    void ToIdle(int durationFrame);
    void ChangeIdleCamera(CameraIdleType type, bool isTracking);
    void Attack(Ref<BattleActor> attacker, Ref<BattleActor> target, bool isTracking);
    void ShiftAttack(Ref<BattleActor> attacker, Ref<BattleActor> target);
    void CutSkillEnd(Ref<BattleActor> attacker, Ref<BattleActor> target);
    void SkillEnd(Ref<BattleActor> attacker, Ref<BattleActor> target);

    // Queries.
    State CurrentState() const;
    bool isUpdateStateEnable() const { return _isUpdateStateEnable; }
    // The published pose, with whatever the state's handler laid over it. It can differ from what
    // currentCamera() reports, as the mode is stepped again after the handler has copied its pose.
    Vec3 position() const { return _position; }
    Quat rotation() const { return _rotation; }
    float fieldOfView() const { return _fieldOfView; }
    /// True once after the shot was cut to, or away from, the skill rig, which never blends from the camera before it:
    /// the hand-held sway then starts again from the new angles instead of swinging after the jump.
    bool TakeNewCut() { return std::exchange(_isNewCut, false); }
    // True when there is no mode at all, and for a mode that keeps the base class's isDone(), so a
    // wait on it does not hang on a mode without an end.
    bool isFinishedAnimation() const { return !_currentCamera || _currentCamera->isDone(); }
    const std::vector<Ref<BattleActor>>& ListPlayer() const { return _listPlayer; }
    const std::vector<Ref<BattleActor>>& ListEnemy() const { return _listEnemy; }
    // Needs the asset to be set by the scene or by CreateModes, which fills in a default; before
    // that there is nothing to dereference.
    const CommonCameraParam& GetCommon() const { return *_commonCameraParam; }
    std::shared_ptr<const IdleAllCameraParam> GetIdleAll() const;
    // Returns the scene's asset as set up, which may be null even while the mode itself runs on a
    // default.
    const std::shared_ptr<const IdleShortCameraParam>& GetIdleShort() const { return _idleShortCameraParam; }
    const std::shared_ptr<const IdleLongCameraParam>& GetIdleLong() const { return _idleLongCameraParam; }
    const std::shared_ptr<const IdleAllCameraParam>& GetIdleRaidBossEnd() const { return _idleRaidBossEndCameraParam; }
    const std::shared_ptr<const IdleAllCameraParam>& GetIdleRaidBossDeathEnd() const {
        return _idleRaidBossDeathEndCameraParam;
    }
    const std::shared_ptr<const OverlookCameraParam>& GetOverlook() const { return _overlookCameraParam; }
    std::shared_ptr<const AttackingCameraParam> GetPlayerAttacking(AttackingCameraType type) const;
    std::shared_ptr<const AttackingCameraParam> GetEnemyAttacking(AttackingCameraType type) const;
    std::shared_ptr<const FixedCameraParam> GetFixed(FixedCameraType type) const;
    Ref<BattleActor> GetPlayer(Vec3 position, float limitDistance) const;
    Ref<BattleActor> GetEnemy(Vec3 position, float limitDistance) const;
    // These four answer for the field through the CameraField interface; the idle modes are
    // constructed with the controller itself. They return a point even when no actor is in front.
    Vec3 GetPlayerCenterPosition() const override;
    Vec3 GetEnemyCenterPosition() const override;
    Vec3 GetPlayerPosition(Vec3 position, float limitDistance) const override;
    Vec3 GetEnemyPosition(Vec3 position, float limitDistance) const override;
    std::string debugInfo() const;
    CameraType currentType() const { return _currentType; }
    CameraIdleType currentIdleType() const { return _currentIdleType; }
    CameraAttackType currentAttackType() const { return _currentAttackType; }
    CameraResultType currentResultType() const { return _currentResultType; }
    // Null until a mode has been chosen. The controller keeps ownership.
    const BattleCamera* currentCamera() const { return _currentCamera; }
    // An offset added to the camera position in Idle and Attaking. It is recomputed at the end of
    // a step, so the published pose contains the value from the step before.
    Vec3 shake() const { return _shake; }
    float zoom() const { return _zoom; }
    float lookAt() const { return _lookAt; }
    ZoomPhase zoomPhase() const { return _zoomPhase; }

    // Set up with the scene.
    Ref<SceneObject> _cameraParent;
    std::shared_ptr<const CommonCameraParam> _commonCameraParam;
    std::shared_ptr<const IdleShortCameraParam> _idleShortCameraParam;
    std::shared_ptr<const IdleLongCameraParam> _idleLongCameraParam;
    // One of these three is chosen by quest category when the modes are built; assigning another
    // later does not rebuild the mode.
    std::shared_ptr<const IdleAllCameraParam> _idleAllCameraParamDefault;
    std::shared_ptr<const IdleAllCameraParam> _idleAllCameraParamPvP;
    std::shared_ptr<const IdleAllCameraParam> _idleAllCameraParamRaid;
    std::shared_ptr<const IdleAllCameraParam> _idleRaidBossEndCameraParam;
    std::shared_ptr<const IdleAllCameraParam> _idleRaidBossDeathEndCameraParam;
    std::shared_ptr<const OverlookCameraParam> _overlookCameraParam;
    // Both lists may be shorter than the enum or hold null entries, and the getters then return
    // null.
    std::vector<std::shared_ptr<const AttackingCameraParam>> _listPlayerAttackingCameraParam;
    std::vector<std::shared_ptr<const AttackingCameraParam>> _listEnemyAttackingCameraParam;
    std::vector<std::shared_ptr<const FixedCameraParam>> _listFixedCameraParam;
    Ref<CameraMotionController> _skillCameraController;

    /// Written by the battle when a side's turn begins, and cleared when its scene ends.
    Turn _currentTurn = Turn::PlayerSide;
    // Starts false, so a controller that has been created but not enabled builds its modes in
    // OnBegin and then stays still.
    bool _isUpdateStateEnable = false;
    // Stays set through further mode changes until TakeNewCut reads it, so a cut is not lost if
    // nobody asks in the same step.
    bool _isNewCut = false;

    Ref<BattleActor> bossSessionAttacker;
    Ref<BattleActor> bossSessionTarget;
    int raidBossStartCameraFrame = 0;
    int raidBossEndCameraFrame = 0;

private:
    COMPONENT(BattleCameraController, SingleComponent<BattleCameraController>);
    void OnAwake() override;
    void OnBegin() override;

    /// Builds the modes; the scene's first step does it.
    void CreateModes();
    // Keeps only the raw pointer, so the mode passed in has to be one that outlives its use, such
    // as those held in the unique_ptr members. Null is accepted and leaves the last pose
    // published.
    void ChangeCurrentCamera(State state, BattleCamera* camera);
    void UpdateCameraInfo(Vec3 position, Quat rotation, float fieldOfView);
    void StartAttackShot(std::shared_ptr<const AttackingCameraParam> asset, Ref<BattleActor> attacker,
                         Ref<BattleActor> target, Callback<void()> onFinish, bool isShort, bool jump);
    void ChangeAttackCamera(CameraAttackType type);
    void ChangeResultCamera(CameraResultType type);
    void OnSkillCameraEnd();
    void UpdateShake();
    void UpdateZoom();
    void Set(std::vector<Ref<BattleActor>> listPlayer, std::vector<Ref<BattleActor>> listEnemy);
    const std::vector<std::shared_ptr<const AttackingCameraParam>>& TurnList() const;
    int QuestCategory() const;
    BattleCameraFixed* NewFixed(FixedCameraType type, int endFrame);
    void StepCurrent();
    Ref<BattleActor> Nearest(const std::vector<Ref<BattleActor>>& list, Vec3 position, float limitDistance) const;
    Vec3 Center(const std::vector<Ref<BattleActor>>& list) const;

    // Each handler returns the state the machine should be in. Those shown return CurrentState(),
    // so a change made inside the handler is kept.
    State OnUpdatePose();
    State OnUpdateAreaStart();
    State OnEnterIdle();
    State OnUpdateIdle();
    State OnUpdateAttaking();
    State OnUpdateBossDeath();

    // Null until OnAwake; ChangeCurrentCamera relies on it being there.
    std::unique_ptr<StateMachine<State>> _stateMachine;
    CameraType _currentType = CameraType::Standard;
    CameraIdleType _currentIdleType = CameraIdleType::None;
    CameraAttackType _currentAttackType = CameraAttackType::Standard;
    CameraResultType _currentResultType = CameraResultType::Blank;
    // Steps left before the next idle shot is asked for. It counts down, while _breakFrame counts
    // up to the tuned length.
    int _idleFrame = 0;
    int _breakFrame = 0;

    // Points into one of the owning members below and owns nothing. Replacing the object it points
    // at leaves it dangling until it is set again, which matters for _fixedCamera, as that is not
    // built along with the rest.
    BattleCamera* _currentCamera = nullptr;
    std::unique_ptr<BattleCameraFixed> _fixedCamera;
    std::unique_ptr<BattleCameraTracking> _trackingCamera;
    // Kept apart from _currentCamera, so the chosen idle shot is remembered while another mode is
    // showing.
    BattleCameraIdleBase* _currentIdleCamera = nullptr;
    std::unique_ptr<BattleCameraOverlook> _overlookCamera;
    std::unique_ptr<BattleCameraAttacking> _attackingCamera;
    std::unique_ptr<BattleCameraSkill> _skillCamera;
    std::unique_ptr<BattleCameraIdleAll> _idleAllCamera;
    std::unique_ptr<BattleCameraIdleShort> _idleShortCamera;
    std::unique_ptr<BattleCameraIdleLong> _idleLongCamera;
    std::unique_ptr<BattleCameraIdleAll> _idleRaidBossEndCamera;
    std::unique_ptr<BattleCameraIdleAll> _idleRaidBossDeathEndCamera;

    // The pose seen before any mode has published one: the origin, no rotation and a field of view
    // of 50.
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    float _fieldOfView = 50;
    std::vector<Ref<BattleActor>> _listPlayer;
    std::vector<Ref<BattleActor>> _listEnemy;

    float _shakePower = 0;
    float _shakeTimerMax = 0;
    float _shakeTimer = 0;
    int _shakeCountMax = 1;
    int _shakeCount = 0;
    Vec3 _shake{0}, _shakePrevious{0}, _shakeTarget{0};

    // Added to the mode's field of view in Idle: a mode at 45 with a _zoom of -5 is shown at 40.
    float _zoom = 0;
    ZoomPhase _zoomPhase = ZoomPhase::Idle;
    int _zoomFrame = 0;
    int _zoomInFrame = 0, _zoomStayFrame = 0, _zoomOutFrame = 0;
    float _zoomAngle = 0;
    Curve _zoomInCurve, _zoomOutCurve;
    float _lookAt = 0;
    float _lookAtMax = 0;
    // What the idle view turns towards as _lookAt rises. Attack steps overwrite it with the shot's
    // rotation and set the weight to 0.
    Quat _lookAtRotation = kNoRotation;

    Ref<BattleActor> _currentActor;
    Ref<BattleActor> _currentTarget;
};

} // namespace drevan
