#include "battle/camera/battle_camera_controller.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "battle/actors/battle_actor.h"
#include "battle/camera/camera_motion_controller.h"
#include "battle/flow/battle_info.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BattleCameraController,
       FIELDS(_cameraParent, _commonCameraParam, _idleShortCameraParam, _idleLongCameraParam,
              _idleAllCameraParamDefault, _idleAllCameraParamPvP, _idleAllCameraParamRaid, _idleRaidBossEndCameraParam,
              _idleRaidBossDeathEndCameraParam, _overlookCameraParam, _listPlayerAttackingCameraParam,
              _listEnemyAttackingCameraParam, _listFixedCameraParam, _skillCameraController));

namespace {

constexpr int kQuestCategoryPvP = 3;
constexpr int kQuestCategoryRaid = 4;
constexpr int kSkillKindBuff = 7;
constexpr int kActionTypeStance = 1;

const BattleParam* Tuning() {
    return SharedObjects::IsExist() ? Hub().battleParam.get() : nullptr;
}

// The unit's height and base model type, by which the result shots are scaled.
std::pair<float, int> ModelSize(const BattleActor* actor) {
    if (!actor || !actor->charaParam || !actor->charaParam->resourceInfo) {
        return {0.0f, 0};
    }
    const auto& info = *actor->charaParam->resourceInfo;
    return {float(info.height), int(info.baseModelType)};
}

Ref<SceneObject> ObjectOf(const Ref<BattleActor>& actor) {
    return actor ? Ref<SceneObject>(&actor->object()) : Ref<SceneObject>();
}

} // namespace

BattleCameraController::BattleCameraController() = default;
BattleCameraController::~BattleCameraController() = default;

void BattleCameraController::OnAwake() {
    _stateMachine = std::make_unique<StateMachine<State>>(&BattleCameraController::StateComparer);
    StateMachine<State>& machine = *_stateMachine;
    const auto pose = Bind(&BattleCameraController::OnUpdatePose);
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
    if (_trackingCamera) {
        return;
    }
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
    _idleAllCamera = std::make_unique<BattleCameraIdleAll>(*this, orDefault(GetIdleAll()), Random::Range(0.0f, 360.0f));
    _idleRaidBossEndCamera = std::make_unique<BattleCameraIdleAll>(*this, orDefault(_idleRaidBossEndCameraParam),
                                                                   Random::Range(0.0f, 360.0f));
    _idleRaidBossDeathEndCamera = std::make_unique<BattleCameraIdleAll>(
        *this, orDefault(_idleRaidBossDeathEndCameraParam), Random::Range(0.0f, 360.0f));
    _idleShortCamera = std::make_unique<BattleCameraIdleShort>(
        *this, _idleShortCameraParam ? _idleShortCameraParam : std::make_shared<const IdleShortCameraParam>(), 0);
    _idleLongCamera = std::make_unique<BattleCameraIdleLong>(
        *this, _idleLongCameraParam ? _idleLongCameraParam : std::make_shared<const IdleLongCameraParam>(), 0);
    _currentIdleCamera = _idleAllCamera.get();
    ChangeCurrentCamera(State::Idle, _currentIdleCamera);
}

BattleCameraController::State BattleCameraController::CurrentState() const {
    return _stateMachine && _stateMachine->started() ? _stateMachine->CurrentState() : State::Blank;
}

// The frame of every step.

void BattleCameraController::ExplicitUpdate() {
    if (!_isUpdateStateEnable) {
        return;
    }
    CreateModes();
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
    _currentCamera = camera;
    if (!StateComparer(state, CurrentState())) {
        _stateMachine->ChangeState(state);
    }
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

BattleCameraController::State BattleCameraController::OnUpdatePose() {
    if (_currentCamera) {
        UpdateCameraInfo(_currentCamera->position(), _currentCamera->rotation(), _currentCamera->fieldOfView());
    }
    return CurrentState();
}

BattleCameraController::State BattleCameraController::OnEnterIdle() {
    if (_currentIdleType != CameraIdleType::Buff && _currentType == CameraType::Standard) {
        ChangeIdleCamera(CameraIdleType::All, true);
    }
    return CurrentState();
}

BattleCameraController::State BattleCameraController::OnUpdateIdle() {
    if (_currentType == CameraType::Standard) {
        if (--_idleFrame <= 0) {
            ChangeIdleCamera(_currentIdleType == CameraIdleType::Buff ? CameraIdleType::All : _currentIdleType, true);
        }
    }
    if (_currentCamera) {
        UpdateCameraInfo(_currentCamera->position() + _shake,
                         Slerp(_currentCamera->rotation(), _lookAtRotation, _lookAt),
                         _currentCamera->fieldOfView() + _zoom);
    }
    return CurrentState();
}

BattleCameraController::State BattleCameraController::OnUpdateAttaking() {
    if (_currentAttackType == CameraAttackType::Break) {
        ++_breakFrame;
        if (const BattleParam* param = Tuning(); param && _breakFrame == param->breakCameraFrame) {
            ToIdle(30);
        }
    }
    if (_currentCamera) {
        _zoomPhase = ZoomPhase::Idle;
        _lookAtRotation = _currentCamera->rotation();
        _lookAt = 0;
        _zoom = 0;
        UpdateCameraInfo(_currentCamera->position() + _shake, _currentCamera->rotation(),
                         _currentCamera->fieldOfView());
    }
    return CurrentState();
}

// Openings.

BattleCameraFixed* BattleCameraController::NewFixed(FixedCameraType type, int endFrame) {
    std::shared_ptr<const FixedCameraParam> asset = GetFixed(type);
    _fixedCamera =
        std::make_unique<BattleCameraFixed>(asset ? asset : std::make_shared<const FixedCameraParam>(), endFrame);
    return _fixedCamera.get();
}

void BattleCameraController::Initialize(bool isSkip) {
    _isUpdateStateEnable = true;
    CreateModes();
    BattleCameraFixed* fixed = NewFixed(FixedCameraType::SessionStart, isSkip ? 0 : 120);
    fixed->SetLookAt(static_cast<const BaseActor*>(nullptr), nullptr);
    ChangeCurrentCamera(State::BattleStartProduction, fixed);
    StepCurrent();
}

void BattleCameraController::Set(std::vector<Ref<BattleActor>> listPlayer, std::vector<Ref<BattleActor>> listEnemy) {
    _listPlayer = std::move(listPlayer);
    _listEnemy = std::move(listEnemy);
}

void BattleCameraController::StartSession(std::vector<Ref<BattleActor>> listPlayer,
                                          std::vector<Ref<BattleActor>> listEnemy) {
    Set(std::move(listPlayer), std::move(listEnemy));
    CreateModes();
    BattleCameraFixed* fixed = NewFixed(FixedCameraType::SessionStart, 120);
    const float far = std::numeric_limits<float>::max();
    fixed->SetLookAt(GetPlayer(Vec3(0), far).get(), GetEnemy(Vec3(0), far).get());
    ChangeCurrentCamera(State::AreaStartProduction, fixed);
    StepCurrent();
}

void BattleCameraController::StartBossSession(Ref<BattleActor> attacker, Ref<BattleActor> target,
                                              std::vector<Ref<BattleActor>> listPlayer,
                                              std::vector<Ref<BattleActor>> listEnemy) {
    bossSessionAttacker = attacker;
    bossSessionTarget = target;
    Set(std::move(listPlayer), std::move(listEnemy));
    CreateModes();
    raidBossStartCameraFrame = 0;
    BattleCameraFixed* fixed = nullptr;
    if (QuestCategory() != kQuestCategoryRaid) {
        fixed = NewFixed(FixedCameraType::BossSessionStart, 0);
        fixed->SetLookAt(attacker.get(), target.get());
    } else {
        const BattleParam* param = Tuning();
        raidBossStartCameraFrame = std::max(1, param ? param->raidBossStartCameraFrame : 1);
        fixed = NewFixed(FixedCameraType::RaidBossSessionStart, 0);
        if (target) {
            fixed->_pivot = target->homePosition + RotationAbout(kUp, target->homeAngles.y) * Vec3(0, 0, 1);
            fixed->_target = target->homePosition;
        }
    }
    ChangeCurrentCamera(State::AreaStartProduction, fixed);
    StepCurrent();
}

BattleCameraController::State BattleCameraController::OnUpdateAreaStart() {
    const BattleParam* param = Tuning();
    if (raidBossStartCameraFrame > 0 && --raidBossStartCameraFrame == 0) {
        _idleRaidBossEndCamera->Initialize(_idleRaidBossEndCameraParam ? _idleRaidBossEndCameraParam
                                                                       : std::make_shared<const IdleAllCameraParam>(),
                                           _currentIdleCamera->GetMove());
        _currentIdleCamera = _idleRaidBossEndCamera.get();
        const auto raid = GetFixed(FixedCameraType::RaidBossSessionStart);
        Idle(bossSessionAttacker, bossSessionTarget, raid ? raid->durationFrame : 30, State::AreaStartProduction);
        raidBossEndCameraFrame = std::max(1, param ? param->raidBossEndCameraFrame : 1);
    }
    if (_trackingCamera->isDone() && raidBossEndCameraFrame > 0 && --raidBossEndCameraFrame == 0) {
        const auto start = GetFixed(FixedCameraType::SessionStart);
        Idle(bossSessionAttacker, bossSessionTarget, start ? start->durationFrame : 30, State::Idle);
    }
    return OnUpdatePose();
}

void BattleCameraController::OnStartSessionExit(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (CurrentState() == State::Idle) {
        return;
    }
    const auto start = GetFixed(FixedCameraType::SessionStart);
    Idle(std::move(attacker), std::move(target), start ? start->durationFrame : 30, State::Idle);
}

// Idle.

void BattleCameraController::Idle(Ref<BattleActor> attacker, Ref<BattleActor> target, int durationFrame, State state) {
    if (_currentResultType == CameraResultType::Lose) {
        PlayLoseCamera(attacker, {}, true);
        return;
    }
    if (_currentResultType == CameraResultType::Win) {
        PlayWinCamera(attacker, {}, true);
        return;
    }
    CreateModes();
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    _currentActor = attacker;
    _currentTarget = target;
    const auto shortAsset = TurnList().empty() ? nullptr : TurnList()[0];
    _currentIdleCamera->SetLookAt(attacker ? attacker->homePosition : Vec3(0), target ? target->homePosition : Vec3(0),
                                  target, 30);
    if (_currentType == CameraType::Overlook) {
        ChangeCurrentCamera(state, _overlookCamera.get());
        return;
    }
    _trackingCamera->StartTracking(snapshot, _currentIdleCamera, durationFrame,
                                   shortAsset ? shortAsset->endingDelayFrames : 0, 0,
                                   Bind([this, state] { ChangeCurrentCamera(state, _currentIdleCamera); }),
                                   shortAsset ? shortAsset->endingEasingType : EasingType::Linear);
    ChangeCurrentCamera(state, _trackingCamera.get());
}

void BattleCameraController::ToIdle(int durationFrame) {
    const State state = CurrentState();
    if (state == State::Result || state == State::BossDeath) {
        return;
    }
    if (state == State::Attaking && _currentAttackType == CameraAttackType::Break) {
        ChangeCurrentCamera(State::Idle, _currentIdleCamera);
        return;
    }
    Idle(_currentActor, _currentTarget, durationFrame, State::Idle);
}

void BattleCameraController::ChangeIdleCamera(CameraIdleType type, bool isTracking) {
    if (!_currentActor || !_currentTarget) {
        return;
    }
    const CommonCameraParam& common = GetCommon();
    const CameraIdleType previous = _currentIdleType;
    _currentIdleType = type;
    switch (type) {
    case CameraIdleType::Buff: _idleFrame = common.ChangeAllBuffFrame; break;
    case CameraIdleType::All:
        _idleFrame = previous != CameraIdleType::None ? common.ChangeAllTargetFrame : common.ChangeAllStartFrame;
        break;
    default: _idleFrame = Random::Range(common.ChangeShortToLongFrameMin, common.ChangeShortToLongFrameMax); break;
    }
    if (type == previous) {
        if (_currentCamera == _currentIdleCamera) {
            return;
        }
    }
    const float move = _currentIdleCamera->GetMove();
    BattleCameraIdleBase* next = nullptr;
    switch (type) {
    case CameraIdleType::Long:
        next = _idleLongCamera.get();
        next->Initialize(_idleLongCameraParam ? _idleLongCameraParam : std::make_shared<const IdleLongCameraParam>(),
                         move);
        break;
    case CameraIdleType::Short:
        next = _idleShortCamera.get();
        next->Initialize(_idleShortCameraParam ? _idleShortCameraParam : std::make_shared<const IdleShortCameraParam>(),
                         move);
        break;
    default:
        next = _idleAllCamera.get();
        next->Initialize(GetIdleAll() ? GetIdleAll() : std::make_shared<const IdleAllCameraParam>(), move);
        break;
    }
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    _currentIdleCamera = next;
    next->SetLookAt(_currentActor->homePosition, _currentTarget->homePosition, _currentTarget, INT_MAX);
    int frames = common.OtherToAllFrame;
    EasingType easing = common.OtherToAllEasing;
    if (type == CameraIdleType::Short || type == CameraIdleType::Long) {
        frames = previous == CameraIdleType::All ? common.AllToOtherFrame : common.ShortToLongFrame;
        easing = previous == CameraIdleType::All ? common.AllToOtherEasing : common.ShortToLongEasing;
    }
    if (isTracking) {
        _trackingCamera->StartTracking(snapshot, next, frames, 0, 0,
                                       Bind([this] { ChangeCurrentCamera(State::Idle, _currentIdleCamera); }), easing);
        ChangeCurrentCamera(State::Idle, _trackingCamera.get());
    } else {
        ChangeCurrentCamera(State::Idle, next);
    }
}

void BattleCameraController::ChangeTarget(Ref<BattleActor> target) {
    if (CurrentState() != State::Idle || target == _currentTarget) {
        return;
    }
    ChangeIdleCamera(CameraIdleType::All, true);
    _currentIdleCamera->ChangeTarget(target, INT_MAX);
    _currentTarget = target;
}

std::string BattleCameraController::ToggleCameraType() {
    if (CurrentState() == State::Idle) {
        _currentType = _currentType == CameraType::Standard ? CameraType::Overlook : CameraType::Standard;
        _idleFrame = GetCommon().ChangeAllTargetFrame;
        ChangeCurrentCamera(State::Idle, _currentType == CameraType::Overlook
                                             ? static_cast<BattleCamera*>(_overlookCamera.get())
                                             : _currentIdleCamera);
        StepCurrent();
    }
    return CameraTypeString();
}

std::string BattleCameraController::CameraTypeString() const {
    switch (_currentType) {
    case CameraType::Standard: return "standard";
    case CameraType::Overlook: return "overlook";
    }
    return "unknown";
}

// Attack shots.

const std::vector<std::shared_ptr<const AttackingCameraParam>>& BattleCameraController::TurnList() const {
    return _currentTurn == Turn::PlayerSide ? _listPlayerAttackingCameraParam : _listEnemyAttackingCameraParam;
}

void BattleCameraController::StartAttackShot(std::shared_ptr<const AttackingCameraParam> asset,
                                             Ref<BattleActor> attacker, Ref<BattleActor> target,
                                             Callback<void()> onFinish, bool isShort, bool jump) {
    if (_currentTurn == Turn::PlayerSide) {
        _currentActor = attacker;
        _currentTarget = target;
    }
    if (!asset) {
        asset = std::make_shared<const AttackingCameraParam>();
    }
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    const bool playerTurn = _currentTurn == Turn::PlayerSide;
    _attackingCamera->StartTracking(asset, snapshot, playerTurn ? attacker : target, playerTurn ? target : attacker,
                                    std::move(onFinish), isShort);
    if (jump) {
        _attackingCamera->JumpToEnd();
    }
}

void BattleCameraController::Attack(Ref<BattleActor> attacker, Ref<BattleActor> target, bool isTracking) {
    if (!attacker || !target) {
        return;
    }
    CreateModes();
    const bool close = attacker->isCloseRangeAttack();
    const bool jump = !isTracking || (_currentType == CameraType::Overlook && _currentCamera == _overlookCamera.get());
    StartAttackShot(TurnList().size() > 1 ? TurnList()[close ? 0 : 1] : nullptr, attacker, target, {}, close, jump);
    _currentAttackType = CameraAttackType::Standard;
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
}

void BattleCameraController::ShiftAttack(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (!attacker || !target) {
        return;
    }
    CreateModes();
    const bool jump = _currentType == CameraType::Overlook && _currentCamera == _overlookCamera.get();
    StartAttackShot(GetPlayerAttacking(AttackingCameraType::Shift) && _currentTurn == Turn::PlayerSide
                        ? GetPlayerAttacking(AttackingCameraType::Shift)
                        : GetEnemyAttacking(AttackingCameraType::Shift),
                    attacker, target, {}, true, jump);
    _currentAttackType = CameraAttackType::Shift;
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
}

void BattleCameraController::Break(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (!attacker || !target) {
        return;
    }
    CreateModes();
    const bool close = attacker->isCloseRangeAttack();
    const int category = QuestCategory();
    AttackingCameraType type = close ? AttackingCameraType::Break : AttackingCameraType::BreakLong;
    if (category == kQuestCategoryPvP) {
        type = close ? AttackingCameraType::BreakPvP : AttackingCameraType::BreakLongPvP;
    } else if (category == kQuestCategoryRaid) {
        type = close ? AttackingCameraType::BreakRaid : AttackingCameraType::BreakLongRaid;
    }
    const auto& list = TurnList();
    StartAttackShot(size_t(type) < list.size() ? list[size_t(type)] : nullptr, attacker, target, {}, close, false);
    _currentAttackType = CameraAttackType::Break;
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
    _breakFrame = 0;
}

void BattleCameraController::CutSkillEnd(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (!attacker || !target) {
        return;
    }
    CreateModes();
    const auto kind = attacker->skillKind();
    if (kind && int(*kind) == kSkillKindBuff) {
        if (_currentTurn == Turn::PlayerSide) {
            _currentActor = attacker;
            _currentTarget = target;
        }
        ChangeIdleCamera(CameraIdleType::Buff, false);
        return;
    }
    const auto& list = TurnList();
    const size_t cut = size_t(AttackingCameraType::CutSkill);
    StartAttackShot(cut < list.size() ? list[cut] : nullptr, attacker, target, Bind([this] {
                        if (_currentType == CameraType::Overlook) {
                            ChangeCurrentCamera(State::Idle, _overlookCamera.get());
                            return;
                        }
                        _trackingCamera->StartTracking(
                            _currentCamera ? _currentCamera->param() : BasicCameraParam(), _currentIdleCamera, 60, 0,
                            60, Bind([this] { ChangeCurrentCamera(State::Idle, _currentIdleCamera); }),
                            EasingType::QuarticOut);
                        ChangeCurrentCamera(State::Idle, _trackingCamera.get());
                    }),
                    false, true);
    _currentAttackType = CameraAttackType::CutSkillEnd;
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
}

void BattleCameraController::ChangeAttackCamera(CameraAttackType type) {
    _currentAttackType = type;
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
}

void BattleCameraController::OnAttackImpact(Ref<BattleActor> attacker) {
    if (attacker && attacker->side() == PlayerSide::First && _attackingCamera) {
        if (const auto shortAsset = GetPlayerAttacking(AttackingCameraType::Short)) {
            _attackingCamera->OnAttackImpact(*shortAsset);
        }
    }
}

// Skill cameras.

void BattleCameraController::PlaySkillCamera(Ref<BattleActor> actor, Ref<BattleActor> target, int actionType,
                                             int cameraID) {
    CreateModes();
    if (_currentTurn == Turn::PlayerSide) {
        _currentActor = actor;
    }
    if (actionType != kActionTypeStance || !actor) {
        Attack(actor, target, false);
        return;
    }
    _skillCamera->SetScale(1);
    const Ref<BattleActor> head = actor;
    _skillCamera->PlaySkill(ObjectOf(actor), cameraID, Bind([this] {
                                SetParentSkillCamera();
                                SkillEnd(_currentActor, _currentTarget);
                            }),
                            [head]() -> Ref<SceneObject> { return head ? head->transformHead() : Ref<SceneObject>(); });
    _currentAttackType = CameraAttackType::Skill;
    ChangeCurrentCamera(State::Attaking, _skillCamera.get());
}

void BattleCameraController::SkillEnd(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (attacker && target) {
        ChangeCurrentCamera(State::Idle, _currentIdleCamera);
    }
}

void BattleCameraController::OnSkillCameraEnd() {
    SetParentSkillCamera();
    SkillEnd(_currentActor, _currentTarget);
}

void BattleCameraController::SetParentSkillCamera() {
    if (!_skillCameraController) {
        return;
    }
    _skillCameraController->Stop();
    SceneObject& rig = _skillCameraController->object();
    rig.SetParent(_cameraParent, Keep::Local);
    rig.SetLocalPosition(Vec3(0));
    rig.SetLocalEuler(Vec3(0));
    rig.SetLocalScale(Vec3(0));
}

// Result cameras.

void BattleCameraController::PlayWinCamera(Ref<BattleActor> actor, Callback<void()>, bool isForce) {
    CreateModes();
    if (CurrentState() == State::Idle || isForce) {
        const auto [height, type] = ModelSize(actor.get());
        _skillCamera->PlayWin(ObjectOf(actor), height, type, {});
        ChangeResultCamera(CameraResultType::Win);
    } else {
        _currentResultType = CameraResultType::Win;
    }
}

void BattleCameraController::PlayLoseCamera(Ref<BattleActor> actor, Callback<void()>, bool) {
    CreateModes();
    const auto [height, type] = ModelSize(actor.get());
    _skillCamera->PlayLose(ObjectOf(actor), height, type, {});
    ChangeResultCamera(CameraResultType::Lose);
}

void BattleCameraController::ChangeResultCamera(CameraResultType type) {
    _currentResultType = type;
    ChangeCurrentCamera(State::Result, _skillCamera.get());
}

bool BattleCameraController::IsPlayingWinCamera(bool isWait) const {
    return _skillCamera && _currentCamera == _skillCamera.get() ? _skillCamera->IsPlayingWin() : isWait;
}

bool BattleCameraController::IsPlayingLoseCamera(bool isWait) const {
    return _skillCamera && _currentCamera == _skillCamera.get() ? _skillCamera->IsPlayingLose() : isWait;
}

// Raid boss death and continue.

void BattleCameraController::BossDeath(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    if (QuestCategory() != kQuestCategoryRaid) {
        return;
    }
    CreateModes();
    bossSessionAttacker = attacker;
    bossSessionTarget = target;
    const BattleParam* param = Tuning();
    raidBossStartCameraFrame = std::max(1, param ? param->raidBossDeathStartCameraFrame : 1);
    BattleCameraFixed* fixed = NewFixed(FixedCameraType::RaidBossSessionEnd, 0);
    if (target) {
        fixed->_pivot = target->homePosition + RotationAbout(kUp, target->homeAngles.y) * Vec3(0, 0, 1);
        fixed->_target = target->homePosition;
    }
    ChangeCurrentCamera(State::BossDeath, fixed);
    StepCurrent();
}

BattleCameraController::State BattleCameraController::OnUpdateBossDeath() {
    const BattleParam* param = Tuning();
    if (raidBossStartCameraFrame > 0 && --raidBossStartCameraFrame == 0) {
        _idleRaidBossDeathEndCamera->Initialize(_idleRaidBossDeathEndCameraParam
                                                    ? _idleRaidBossDeathEndCameraParam
                                                    : std::make_shared<const IdleAllCameraParam>(),
                                                _currentIdleCamera->GetMove());
        _currentIdleCamera = _idleRaidBossDeathEndCamera.get();
        const auto end = GetFixed(FixedCameraType::RaidBossSessionEnd);
        Idle(bossSessionAttacker, bossSessionTarget, end ? end->durationFrame : 30, State::BossDeath);
        raidBossEndCameraFrame = std::max(1, param ? param->raidBossDeathEndCameraFrame : 1);
    }
    if (_trackingCamera->isDone() && raidBossEndCameraFrame > 0 && --raidBossEndCameraFrame == 0) {
        PlayWinCamera(bossSessionAttacker, {}, true);
    }
    return OnUpdatePose();
}

void BattleCameraController::OnContinue() {
    _currentResultType = CameraResultType::Blank;
    _stateMachine->ChangeState(State::Blank);
    ToIdle(30);
}

// Shake and zoom.

void BattleCameraController::SetShake(CameraShakeType shakeType) {
    const CommonCameraParam::CameraShake& entry = GetCommon().Shake.at(size_t(shakeType));
    _shakePower = entry.power / 100;
    _shakeTimerMax = _shakeTimer = entry.timer;
    _shake = _shakePrevious = _shakeTarget = Vec3(0);
    _shakeCountMax = _shakeCount = std::max(1, entry.shakeCount);
}

void BattleCameraController::UpdateShake() {
    if (_shakeTimer <= 0) {
        _shake = Vec3(0);
        return;
    }
    _shakeTimer = std::clamp(_shakeTimer - Clock::kFixedStep, 0.0f, _shakeTimerMax);
    if (--_shakeCount < 1) {
        // The envelope is the sine of the remaining share, in radians.
        const float e = std::sin(_shakeTimer / _shakeTimerMax);
        const float r1 = Random::Value();
        const float r2 = Random::Value();
        _shakeCount = _shakeCountMax - 1;
        _shakePrevious = _shakeTarget;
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
    const Vec3 from = _currentCamera ? _currentCamera->position() : _position;
    _lookAtRotation = CameraLookRotation(from, targetPosition);
    _lookAtMax = lookAtMax;
    UpdateZoom();
}

void BattleCameraController::RewindZoom() {
    if (_zoomPhase == ZoomPhase::Stay) {
        _zoomFrame = 0;
    }
}

void BattleCameraController::UpdateZoom() {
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

// Queries.

int BattleCameraController::QuestCategory() const {
    return SharedObjects::IsExist() && Hub().battleInfo ? int(Hub().battleInfo->questCategory) : 0;
}

std::shared_ptr<const IdleAllCameraParam> BattleCameraController::GetIdleAll() const {
    switch (QuestCategory()) {
    case kQuestCategoryRaid: return _idleAllCameraParamRaid;
    case kQuestCategoryPvP: return _idleAllCameraParamPvP;
    default: return _idleAllCameraParamDefault;
    }
}

std::shared_ptr<const AttackingCameraParam> BattleCameraController::GetPlayerAttacking(AttackingCameraType type) const {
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
    if (_currentCamera && (_currentCamera == _currentIdleCamera || _currentCamera == _attackingCamera.get() ||
                           _currentCamera == _fixedCamera.get())) {
        text += _currentCamera->debugInfo();
    }
    return text;
}

} // namespace drevan
