// The battle camera's openings of the battle and of its waves, and its idle views between the shots.

#include <climits>
#include <cmath>
#include <limits>

#include "battle/camera/battle_camera_controller.h"
#include "battle/camera/battle_camera_controller_shared.h"
#include "battle/camera/camera_motion_controller.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/core/random.h"

namespace drevan {

using namespace camera_controller;

// Openings.

BattleCameraFixed* BattleCameraController::NewFixed(FixedCameraType type, int endFrame) {
    // A camera type with no asset gets a default FixedCameraParam, because BattleCameraFixed reads
    // its parameters without a null check.
    std::shared_ptr<const FixedCameraParam> asset = GetFixed(type);
    // The new camera replaces the one held in _fixedCamera, which is destroyed here. A pointer
    // returned by an earlier call is dead from then on, so the openings and BossDeath make the new
    // camera current soon after this call.
    _fixedCamera =
        std::make_unique<BattleCameraFixed>(asset ? asset : std::make_shared<const FixedCameraParam>(), endFrame);
    return _fixedCamera.get();
}

void BattleCameraController::Initialize(bool isSkip) {
    _isUpdateStateEnable = true;
    CreateModes();
    BattleCameraFixed* fixed = NewFixed(FixedCameraType::SessionStart, isSkip ? 0 : 120);
    // Null actors put both pivot and target at the origin. BattleCameraFixed::Update then sees two
    // equal points and keeps its bearing at the slot-independent default of 0.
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
    // The largest float serves as the distance limit, so the search around the origin rules out no
    // actor for being too far away.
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
    // Zero leaves the countdown in OnUpdateAreaStart switched off. Only the raid branch below arms
    // it, with at least 1.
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
            // The pivot lies one unit in front of the boss along its home heading, and the target
            // is the boss itself. A boss at (0, 0, 10) turned by 180 degrees gives a pivot at (0,
            // 0, 9), so the shot faces the boss from the front wherever it stands.
            fixed->_pivot = target->homePosition + RotationAbout(kUp, target->homeAngles.y) * Vec3(0, 0, 1);
            fixed->_target = target->homePosition;
        }
    }
    ChangeCurrentCamera(State::AreaStartProduction, fixed);
    StepCurrent();
}

BattleCameraController::State BattleCameraController::OnUpdateAreaStart() {
    const BattleParam* param = Tuning();
    // The raid opening runs on two countdowns, each firing once when it steps from 1 to 0. A start
    // count of 3 fires on the third update, and the first test then stays false because the count
    // is 0. Outside a raid StartBossSession leaves the start count at 0.
    if (raidBossStartCameraFrame > 0 && --raidBossStartCameraFrame == 0) {
        _idleRaidBossEndCamera->Initialize(_idleRaidBossEndCameraParam ? _idleRaidBossEndCameraParam
                                                                       : std::make_shared<const IdleAllCameraParam>(),
                                           _currentIdleCamera->GetMove());
        // The swap has to come before Idle, which aims and tracks towards whatever
        // _currentIdleCamera points to. The sway position was handed over just above, so the new
        // view carries on from the old one's phase.
        _currentIdleCamera = _idleRaidBossEndCamera.get();
        const auto raid = GetFixed(FixedCameraType::RaidBossSessionStart);
        Idle(bossSessionAttacker, bossSessionTarget, raid ? raid->durationFrame : 30, State::AreaStartProduction);
        raidBossEndCameraFrame = std::max(1, param ? param->raidBossEndCameraFrame : 1);
    }
    // The order of the tests matters: the end count is touched only after the tracking move is
    // done. It therefore measures the time the boss view is held, not the time since the move
    // began. When it runs out, a second move leads into State::Idle.
    if (_trackingCamera->isDone() && raidBossEndCameraFrame > 0 && --raidBossEndCameraFrame == 0) {
        const auto start = GetFixed(FixedCameraType::SessionStart);
        Idle(bossSessionAttacker, bossSessionTarget, start ? start->durationFrame : 30, State::Idle);
    }
    return OnUpdatePose();
}

void BattleCameraController::OnStartSessionExit(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    // In State::Idle the opening has already handed over, and another Idle call would restart the
    // move to the idle view.
    if (CurrentState() == State::Idle) {
        return;
    }
    const auto start = GetFixed(FixedCameraType::SessionStart);
    Idle(std::move(attacker), std::move(target), start ? start->durationFrame : 30, State::Idle);
}

// Idle.

void BattleCameraController::Idle(Ref<BattleActor> attacker, Ref<BattleActor> target, int durationFrame, State state) {
    // A recorded result takes precedence over any idle view. This is also where a win noted by
    // PlayWinCamera outside the idle state is finally played; the force flag is needed because the
    // state may still not be Idle at this point.
    if (_currentResultType == CameraResultType::Lose) {
        PlayLoseCamera(attacker, {}, true);
        return;
    }
    if (_currentResultType == CameraResultType::Win) {
        PlayWinCamera(attacker, {}, true);
        return;
    }
    CreateModes();
    // The snapshot is the start of the blend and must be taken before SetLookAt. If the idle
    // camera is the one on screen, SetLookAt already moves it, and a later snapshot would make the
    // picture jump.
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    _currentActor = attacker;
    _currentTarget = target;
    // The first attack asset of the side whose turn it is supplies the delay and the easing for
    // the way back. With an empty list the move starts at once and runs linearly.
    const auto shortAsset = TurnList().empty() ? nullptr : TurnList()[0];
    _currentIdleCamera->SetLookAt(attacker ? attacker->homePosition : Vec3(0), target ? target->homePosition : Vec3(0),
                                  target, 30);
    // The overlook view is cut to directly. The idle camera has still been aimed above, so it is
    // ready when the player toggles back.
    if (_currentType == CameraType::Overlook) {
        ChangeCurrentCamera(state, _overlookCamera.get());
        return;
    }
    // The asset's ending delay is passed as the tracking camera's starting delay: the old view is
    // held for that many frames before the move begins. The callback reads _currentIdleCamera when
    // it runs, so it picks up an idle camera exchanged in the meantime.
    _trackingCamera->StartTracking(snapshot, _currentIdleCamera, durationFrame,
                                   shortAsset ? shortAsset->endingDelayFrames : 0, 0,
                                   Bind([this, state] { ChangeCurrentCamera(state, _currentIdleCamera); }),
                                   shortAsset ? shortAsset->endingEasingType : EasingType::Linear);
    ChangeCurrentCamera(state, _trackingCamera.get());
}

void BattleCameraController::ToIdle(int durationFrame) {
    const State state = CurrentState();
    // Result and boss death shots hold the screen until something else ends them; OnContinue
    // leaves the result state before it calls this.
    if (state == State::Result || state == State::BossDeath) {
        return;
    }
    // A break shot cuts straight to the idle camera as it was last aimed, with no tracking and no
    // new look-at.
    if (state == State::Attaking && _currentAttackType == CameraAttackType::Break) {
        ChangeCurrentCamera(State::Idle, _currentIdleCamera);
        return;
    }
    Idle(_currentActor, _currentTarget, durationFrame, State::Idle);
}

void BattleCameraController::ChangeIdleCamera(CameraIdleType type, bool isTracking) {
    // Both actors are dereferenced for their home positions further down. Without them nothing
    // changes, not even the idle type or its timer.
    if (!_currentActor || !_currentTarget) {
        return;
    }
    const CommonCameraParam& common = GetCommon();
    const CameraIdleType previous = _currentIdleType;
    _currentIdleType = type;
    switch (type) {
    case CameraIdleType::Buff: _idleFrame = common.ChangeAllBuffFrame; break;
    case CameraIdleType::All:
        // The first wide view, entered from None, has its own length; later ones use the
        // target-change length.
        _idleFrame = previous != CameraIdleType::None ? common.ChangeAllTargetFrame : common.ChangeAllStartFrame;
        break;
    default: _idleFrame = Random::Range(common.ChangeShortToLongFrameMin, common.ChangeShortToLongFrameMax); break;
    }
    // Asking for the type already on screen only renews _idleFrame. If another camera is showing,
    // the same type is set up again and returned to.
    if (type == previous) {
        if (_currentCamera == _currentIdleCamera) {
            return;
        }
    }
    // The sway position goes from the old idle camera to the new one, so the sideways motion does
    // not restart at each change.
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
    // Buff and All share one camera object and differ here only in how long they last.
    default:
        next = _idleAllCamera.get();
        next->Initialize(GetIdleAll() ? GetIdleAll() : std::make_shared<const IdleAllCameraParam>(), move);
        break;
    }
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    _currentIdleCamera = next;
    // INT_MAX is a marker, not a duration: BattleCameraIdleAll::ChangeTarget replaces it with the
    // asset's ChangeTargetFrame.
    next->SetLookAt(_currentActor->homePosition, _currentTarget->homePosition, _currentTarget, INT_MAX);
    int frames = common.OtherToAllFrame;
    EasingType easing = common.OtherToAllEasing;
    if (type == CameraIdleType::Short || type == CameraIdleType::Long) {
        // Only a move that leaves the All view uses the AllToOther values. Reaching Short or Long
        // from anything else, Buff and None included, uses the ShortToLong pair.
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
    // The wide view is set up with the old target first, and _currentTarget is replaced last. The
    // camera's ChangeTarget then takes the current look point as its start and eases from there to
    // the new target.
    ChangeIdleCamera(CameraIdleType::All, true);
    _currentIdleCamera->ChangeTarget(target, INT_MAX);
    _currentTarget = target;
}

std::string BattleCameraController::ToggleCameraType() {
    // Outside the idle state the view is left alone and the label of the unchanged type is
    // returned.
    if (CurrentState() == State::Idle) {
        _currentType = _currentType == CameraType::Standard ? CameraType::Overlook : CameraType::Standard;
        _idleFrame = GetCommon().ChangeAllTargetFrame;
        // The cast gives both branches the type BattleCamera*, since the overlook and idle
        // pointers do not convert to each other. StepCurrent then applies the new view within this
        // call.
        ChangeCurrentCamera(State::Idle, _currentType == CameraType::Overlook
                                             ? static_cast<BattleCamera*>(_overlookCamera.get())
                                             : _currentIdleCamera);
        StepCurrent();
    }
    return CameraTypeString();
}

/// The view's own name, which labels the camera button. The words are fixed as the battle gives them, lower case
/// included ("standard", "overlook", "unknown"); the Japanese game shows its own words for them.
std::string BattleCameraController::CameraTypeString() const {
    switch (_currentType) {
    case CameraType::Standard: return Localize("BAT_CAMERA_STANDARD");
    case CameraType::Overlook: return Localize("BAT_CAMERA_OVERLOOK");
    }
    return Localize("BAT_CAMERA_UNKNOWN");
}

} // namespace drevan
