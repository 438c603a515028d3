/*
 * Runs the camera modes and turns the current one's pose, with a shake, a look-at turn and a zoom
 * laid over it, into the pose that position(), rotation() and fieldOfView() return. An enabled
 * step first runs the state's handler, which publishes the pose, and only then moves the mode, the
 * shake and the zoom on, so their new values show in the next step. ChangeCurrentCamera swaps the
 * mode, brings the state machine into line and publishes the new pose at once. OnAwake must have
 * built the state machine before CreateModes runs, because that ends with such a swap.
 */
#include "battle/camera/battle_camera_controller.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "battle/actors/battle_actor.h"
#include "battle/camera/battle_camera_controller_shared.h"
#include "battle/camera/camera_motion_controller.h"
#include "battle/flow/battle_info.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_exists.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {

// Null when there is no hub or the hub holds no battleParam, so callers test the result before
// reading it.
const BattleParam* camera_controller::Tuning() {
    return HubExists() ? BattleDataHub().battleParam.get() : nullptr;
}

SCHEMA(BattleCameraController,
       FIELDS(_cameraParent, _commonCameraParam, _idleShortCameraParam, _idleLongCameraParam,
              _idleAllCameraParamDefault, _idleAllCameraParamPvP, _idleAllCameraParamRaid, _idleRaidBossEndCameraParam,
              _idleRaidBossDeathEndCameraParam, _overlookCameraParam, _listPlayerAttackingCameraParam,
              _listEnemyAttackingCameraParam, _listFixedCameraParam, _skillCameraController));

using namespace camera_controller;

BattleCameraController::BattleCameraController() = default;
BattleCameraController::~BattleCameraController() = default;

void BattleCameraController::OnAwake() {
    _stateMachine = std::make_unique<StateMachine<State>>(&BattleCameraController::StateComparer);
    StateMachine<State>& machine = *_stateMachine;
    const auto pose = Bind(&BattleCameraController::OnUpdatePose);
    // Makes an enter callback that does nothing but report its own state. Idle is the one state
    // below with real work to do on entry.
    const auto stay = [this](State state) { return Bind([state] { return state; }); };
    machine.AddState(State::Blank, stay(State::Blank), pose);
    machine.AddState(State::BattleStartProduction, stay(State::BattleStartProduction), pose);
    machine.AddState(State::AreaStartProduction, stay(State::AreaStartProduction),
                     Bind(&BattleCameraController::OnUpdateAreaStart));
    machine.AddState(State::Idle, Bind(&BattleCameraController::OnEnterIdle),
                     Bind(&BattleCameraController::OnUpdateIdle));
    machine.AddState(State::Attaking, stay(State::Attaking), Bind(&BattleCameraController::OnUpdateAttaking));
    machine.AddState(State::BossDeath, stay(State::BossDeath), Bind(&BattleCameraController::OnUpdateBossDeath));
    machine.AddState(State::Result, stay(State::Result), pose);
    machine.Start(State::Blank);
}

void BattleCameraController::OnBegin() {
    CreateModes();
}

void BattleCameraController::CreateModes() {
    // The tracking mode stands for the whole set: once it exists, the calls from OnBegin and from
    // each ExplicitUpdate return here.
    if (_trackingCamera) {
        return;
    }
    // This default goes into the member because GetCommon dereferences it. The defaults further
    // down are handed to their modes only, and the matching members stay null.
    if (!_commonCameraParam) {
        _commonCameraParam = std::make_shared<CommonCameraParam>();
    }
    _overlookCamera = std::make_unique<BattleCameraOverlook>(
        _overlookCameraParam ? _overlookCameraParam : std::make_shared<OverlookCameraParam>());
    _trackingCamera = std::make_unique<BattleCameraTracking>();
    _attackingCamera = std::make_unique<BattleCameraAttacking>(GetPlayerAttacking(AttackingCameraType::Short));
    _skillCamera = std::make_unique<BattleCameraSkill>(_skillCameraController);
    const auto orDefault = [](const std::shared_ptr<const IdleAllCameraParam>& p) {
        return p ? p : std::make_shared<const IdleAllCameraParam>();
    };
    // GetIdleAll is asked once, here, so the quest category at build time settles which asset this
    // mode gets.
    _idleAllCamera = std::make_unique<BattleCameraIdleAll>(*this, orDefault(GetIdleAll()), Random::Range(0.0f, 360.0f));
    _idleRaidBossEndCamera = std::make_unique<BattleCameraIdleAll>(*this, orDefault(_idleRaidBossEndCameraParam),
                                                                   Random::Range(0.0f, 360.0f));
    _idleRaidBossDeathEndCamera = std::make_unique<BattleCameraIdleAll>(
        *this, orDefault(_idleRaidBossDeathEndCameraParam), Random::Range(0.0f, 360.0f));
    _idleShortCamera = std::make_unique<BattleCameraIdleShort>(
        *this, _idleShortCameraParam ? _idleShortCameraParam : std::make_shared<const IdleShortCameraParam>(), 0);
    _idleLongCamera = std::make_unique<BattleCameraIdleLong>(
        *this, _idleLongCameraParam ? _idleLongCameraParam : std::make_shared<const IdleLongCameraParam>(), 0);
    // Has to come last: entering Idle can ask for another idle shot, and by then each mode above
    // must exist.
    _currentIdleCamera = _idleAllCamera.get();
    ChangeCurrentCamera(State::Idle, _currentIdleCamera);
}

// Answers Blank until the machine has been built and started, so it can be asked before OnAwake.
BattleCameraController::State BattleCameraController::CurrentState() const {
    return _stateMachine && _stateMachine->started() ? _stateMachine->CurrentState() : State::Blank;
}

// The frame of every step.

void BattleCameraController::ExplicitUpdate() {
    if (!_isUpdateStateEnable) {
        return;
    }
    CreateModes();
    // If the handler swaps modes through ChangeCurrentCamera, the new mode is updated there and
    // again by StepCurrent, twice in this step.
    _stateMachine->UpdateState();
    StepCurrent();
    UpdateShake();
    UpdateZoom();
}

void BattleCameraController::StepCurrent() {
    if (_currentCamera) {
        _currentCamera->Update();
    }
}

void BattleCameraController::ChangeCurrentCamera(State state, BattleCamera* camera) {
    const BattleCamera* rig = _skillCamera.get();
    // Worked out before _currentCamera is overwritten, since it needs the old mode as well. Idle
    // to skill and skill to idle both set the flag, idle to attack does not, and the |= keeps an
    // earlier cut pending until TakeNewCut collects it.
    _isNewCut |= camera && (camera == rig || _currentCamera == rig);
    _currentCamera = camera;
    // Without a change of state the machine is left alone, so going from one idle shot to another
    // does not run OnEnterIdle again.
    if (!StateComparer(state, CurrentState())) {
        _stateMachine->ChangeState(state);
    }
    // Reads the member and not the parameter, because the state change may have run OnEnterIdle,
    // which can choose a different shot.
    if (_currentCamera) {
        _currentCamera->Update();
        UpdateCameraInfo(_currentCamera->position(), _currentCamera->rotation(), _currentCamera->fieldOfView());
    }
}

void BattleCameraController::UpdateCameraInfo(Vec3 position, Quat rotation, float fieldOfView) {
    _position = position;
    _rotation = rotation;
    _fieldOfView = fieldOfView;
}

// Publishes the bare pose of the mode; shake, look-at turn and zoom do not reach the states that
// use this handler.
BattleCameraController::State BattleCameraController::OnUpdatePose() {
    if (_currentCamera) {
        UpdateCameraInfo(_currentCamera->position(), _currentCamera->rotation(), _currentCamera->fieldOfView());
    }
    return CurrentState();
}

// Leaves a Buff shot or the overlook view as it is. In any other case it asks for the All shot, as
// on the first entry, when the idle type is still None.
BattleCameraController::State BattleCameraController::OnEnterIdle() {
    if (_currentIdleType != CameraIdleType::Buff && _currentType == CameraType::Standard) {
        ChangeIdleCamera(CameraIdleType::All, true);
    }
    return CurrentState();
}

BattleCameraController::State BattleCameraController::OnUpdateIdle() {
    if (_currentType == CameraType::Standard) {
        // Counts down before testing: an _idleFrame of 30 asks for the next shot on the 30th step,
        // and 0 does so on the very next one. A Buff shot gives way to All, the other types are
        // asked for again, and the overlook view stops the count.
        if (--_idleFrame <= 0) {
            ChangeIdleCamera(_currentIdleType == CameraIdleType::Buff ? CameraIdleType::All : _currentIdleType, true);
        }
    }
    if (_currentCamera) {
        // _lookAt is the blend weight: 0 keeps the mode's own rotation and 1 gives
        // _lookAtRotation. _zoom is added to the field of view, so a negative value narrows the
        // view.
        UpdateCameraInfo(_currentCamera->position() + _shake,
                         Slerp(_currentCamera->rotation(), _lookAtRotation, _lookAt),
                         _currentCamera->fieldOfView() + _zoom);
    }
    return CurrentState();
}

BattleCameraController::State BattleCameraController::OnUpdateAttaking() {
    if (_currentAttackType == CameraAttackType::Break) {
        ++_breakFrame;
        // Tested for equality so that the return to idle is asked for once. Counting from 0 with a
        // breakCameraFrame of 60, it comes on the 60th step; without tuning data it does not come
        // from here.
        if (const BattleParam* param = Tuning(); param && _breakFrame == param->breakCameraFrame) {
            ToIdle(30);
        }
    }
    if (_currentCamera) {
        // Cancels a running zoom on each attack step and keeps the look-at rotation equal to the
        // shot's own, so nothing of an old zoom is left over when idle resumes. The shake still
        // applies.
        _zoomPhase = ZoomPhase::Idle;
        _lookAtRotation = _currentCamera->rotation();
        _lookAt = 0;
        _zoom = 0;
        UpdateCameraInfo(_currentCamera->position() + _shake, _currentCamera->rotation(),
                         _currentCamera->fieldOfView());
    }
    // Reports the state as it now stands and not a fixed Attaking, because ToIdle above may have
    // changed it.
    return CurrentState();
}

// Queries.

int BattleCameraController::QuestCategory() const {
    return HubExists() && BattleHub().battleInfo ? int(CurrentBattle().questCategory) : 0;
}

std::shared_ptr<const IdleAllCameraParam> BattleCameraController::GetIdleAll() const {
    switch (QuestCategory()) {
    case kQuestCategoryRaid: return _idleAllCameraParamRaid;
    case kQuestCategoryPvP: return _idleAllCameraParamPvP;
    default: return _idleAllCameraParamDefault;
    }
}

std::shared_ptr<const AttackingCameraParam> BattleCameraController::GetPlayerAttacking(AttackingCameraType type) const {
    // The enumerator is the index into the list; a list too short for the type gives null.
    return size_t(type) < _listPlayerAttackingCameraParam.size() ? _listPlayerAttackingCameraParam[size_t(type)]
                                                                 : nullptr;
}

std::shared_ptr<const AttackingCameraParam> BattleCameraController::GetEnemyAttacking(AttackingCameraType type) const {
    return size_t(type) < _listEnemyAttackingCameraParam.size() ? _listEnemyAttackingCameraParam[size_t(type)]
                                                                : nullptr;
}

std::shared_ptr<const FixedCameraParam> BattleCameraController::GetFixed(FixedCameraType type) const {
    return size_t(type) < _listFixedCameraParam.size() ? _listFixedCameraParam[size_t(type)] : nullptr;
}

// Compares distance along x only and skips null actors and those not in front. The limit is
// inclusive and a tie keeps the earlier actor: from x 0 with a limit of 3, actors at -2, 1 and 3
// give the one at 1.
Ref<BattleActor> BattleCameraController::Nearest(const std::vector<Ref<BattleActor>>& list, Vec3 position,
                                                 float limitDistance) const {
    Ref<BattleActor> best;
    float bestDistance = 0;
    for (const Ref<BattleActor>& actor : list) {
        if (!actor || !actor->isFront()) {
            continue;
        }
        const float distance = std::abs(actor->position.x - position.x);
        if (distance <= limitDistance && (!best || distance < bestDistance)) {
            best = actor;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<BattleActor> BattleCameraController::GetPlayer(Vec3 position, float limitDistance) const {
    return Nearest(_listPlayer, position, limitDistance);
}

Ref<BattleActor> BattleCameraController::GetEnemy(Vec3 position, float limitDistance) const {
    return Nearest(_listEnemy, position, limitDistance);
}

// Averages home positions, so actors who have moved away from theirs do not shift the centre.
// Homes at (2, 0, 0) and (4, 0, 6) give (3, 0, 3); with nobody in front the result is the origin.
Vec3 BattleCameraController::Center(const std::vector<Ref<BattleActor>>& list) const {
    Vec3 sum(0);
    int count = 0;
    for (const Ref<BattleActor>& actor : list) {
        if (actor && actor->isFront()) {
            sum += actor->homePosition;
            ++count;
        }
    }
    return count > 0 ? sum / float(count) : Vec3(0);
}

Vec3 BattleCameraController::GetPlayerCenterPosition() const {
    return Center(_listPlayer);
}

Vec3 BattleCameraController::GetEnemyCenterPosition() const {
    return Center(_listEnemy);
}

// The actor is found by its current x, but its home position is returned. With nobody in range the
// asked x is kept and y and z come from the side's centre, so the caller gets a usable point
// either way.
Vec3 BattleCameraController::GetPlayerPosition(Vec3 position, float limitDistance) const {
    if (const Ref<BattleActor> found = GetPlayer(position, limitDistance)) {
        return found->homePosition;
    }
    const Vec3 center = GetPlayerCenterPosition();
    return {position.x, center.y, center.z};
}

Vec3 BattleCameraController::GetEnemyPosition(Vec3 position, float limitDistance) const {
    if (const Ref<BattleActor> found = GetEnemy(position, limitDistance)) {
        return found->homePosition;
    }
    const Vec3 center = GetEnemyCenterPosition();
    return {position.x, center.y, center.z};
}

std::string BattleCameraController::debugInfo() const {
    std::string text = fmt::format("state:{0}\n_currentType:{1}\n_currentIdleType:{2}\n_currentAttackType:{3}\n"
                                   "_currentResultType:{4}\n_currentTurn:{5}\n_idleFrame:{6}\n_breakFrame:{7}\n",
                                   EnumName(CurrentState()), EnumName(_currentType), EnumName(_currentIdleType),
                                   EnumName(_currentAttackType), EnumName(_currentResultType), EnumName(_currentTurn),
                                   _idleFrame, _breakFrame);
    // The leading null test also matters for _fixedCamera, which CreateModes does not build:
    // without it, two null pointers would compare equal and be dereferenced.
    if (_currentCamera && (_currentCamera == _currentIdleCamera || _currentCamera == _attackingCamera.get() ||
                           _currentCamera == _fixedCamera.get())) {
        text += _currentCamera->debugInfo();
    }
    return text;
}

} // namespace drevan
