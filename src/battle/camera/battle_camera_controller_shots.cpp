// The battle camera's attack and skill shots, the result shots, a raid boss's death and the continue.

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

// Attack shots.

const std::vector<std::shared_ptr<const AttackingCameraParam>>& BattleCameraController::TurnList() const {
    return _currentTurn == Turn::PlayerSide ? _listPlayerAttackingCameraParam : _listEnemyAttackingCameraParam;
}

void BattleCameraController::StartAttackShot(std::shared_ptr<const AttackingCameraParam> asset,
                                             Ref<BattleActor> attacker, Ref<BattleActor> target,
                                             Callback<void()> onFinish, bool isShort, bool jump) {
    // Only the player's turn updates the remembered pair, so after an enemy attack the idle views
    // go back to the actors of the last player turn.
    if (_currentTurn == Turn::PlayerSide) {
        _currentActor = attacker;
        _currentTarget = target;
    }
    if (!asset) {
        asset = std::make_shared<const AttackingCameraParam>();
    }
    const BasicCameraParam snapshot = _currentCamera ? _currentCamera->param() : BasicCameraParam();
    const bool playerTurn = _currentTurn == Turn::PlayerSide;
    // The attacking camera is always given the player side's actor as pivot and the enemy's as
    // target. On the enemy's turn the attacker is the enemy, so the two are swapped and the camera
    // stays on the player's side of the field.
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
    // The shot cuts to its end view when no tracking is wanted, and also when it starts from the
    // overlook view.
    const bool jump = !isTracking || (_currentType == CameraType::Overlook && _currentCamera == _overlookCamera.get());
    // Entry 0 is the close-range shot and entry 1 the other. Both must be present, or the default
    // parameters set in StartAttackShot are used for either.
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
    const auto& list = TurnList();
    const size_t shift = size_t(AttackingCameraType::Shift);
    // A shift attack is always framed as a short shot, whatever the attacker's range. An entry
    // missing from the list is passed as null and becomes a default asset.
    StartAttackShot(shift < list.size() ? list[shift] : nullptr, attacker, target, {}, true, jump);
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
    // Range and quest category together pick the entry: a ranged attacker in a raid gets
    // BreakLongRaid, a close one in PvP gets BreakPvP, and other categories keep the plain pair.
    AttackingCameraType type = close ? AttackingCameraType::Break : AttackingCameraType::BreakLong;
    if (category == kQuestCategoryPvP) {
        type = close ? AttackingCameraType::BreakPvP : AttackingCameraType::BreakLongPvP;
    } else if (category == kQuestCategoryRaid) {
        type = close ? AttackingCameraType::BreakRaid : AttackingCameraType::BreakLongRaid;
    }
    const auto& list = TurnList();
    StartAttackShot(size_t(type) < list.size() ? list[size_t(type)] : nullptr, attacker, target, {}, close, false);
    // ToIdle looks at this type and leaves a break shot with a cut where other attacks are tracked
    // back.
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
    // The kind is optional and is tested before it is read. A buff gets no attack shot: the pair
    // is remembered on the player's turn, and the view cuts to the buff idle camera.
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
    // The shot jumps to its end view because it follows a cut-in. When it finishes, the callback
    // either cuts to the overlook view or moves to the idle camera for 60 frames, then follows it
    // for 60 more before making it current itself. The view type is read when the callback runs,
    // so a value changed during the shot counts.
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
    // No new shot is started here, so the attacking camera continues with the parameters and
    // actors of its last StartTracking.
    ChangeCurrentCamera(State::Attaking, _attackingCamera.get());
}

void BattleCameraController::OnAttackImpact(Ref<BattleActor> attacker) {
    // Only attackers of the first side pass the impact on, and always with the player's Short
    // asset, whichever shot is running.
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
    // Only a stance with an actor has a skill camera of its own. Everything else becomes an attack
    // shot shown without a move, and Attack does nothing if an actor is missing.
    if (actionType != kActionTypeStance || !actor) {
        Attack(actor, target, false);
        return;
    }
    _skillCamera->SetScale(1);
    // The callback that finds the head runs later, so it holds its own reference to the actor and
    // still checks it for null.
    const Ref<BattleActor> head = actor;
    // When the clip ends, the rig is taken off the actor first and the idle camera made current
    // after that. OnSkillCameraEnd does the same two steps in the same order.
    _skillCamera->PlaySkill(ObjectOf(actor), cameraID, Bind([this] {
                                SetParentSkillCamera();
                                SkillEnd(_currentActor, _currentTarget);
                            }),
                            [head]() -> Ref<SceneObject> { return head ? head->transformHead() : Ref<SceneObject>(); });
    _currentAttackType = CameraAttackType::Skill;
    ChangeCurrentCamera(State::Attaking, _skillCamera.get());
}

void BattleCameraController::SkillEnd(Ref<BattleActor> attacker, Ref<BattleActor> target) {
    // With either actor missing the skill camera stays current.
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
    // The rig goes back under _cameraParent before its position and angles are cleared, since
    // local values count from the parent it has at that moment. Left where _Play put it, it would
    // go on moving with the actor.
    rig.SetParent(_cameraParent, Keep::Local);
    rig.SetLocalPosition(Vec3(0));
    rig.SetLocalEuler(Vec3(0));
    rig.SetLocalScale(Vec3(0));
}

// Result cameras.

void BattleCameraController::PlayWinCamera(Ref<BattleActor> actor, Callback<void()>, bool isForce) {
    CreateModes();
    // Outside the idle state an unforced win is only noted, so the running shot can finish. The
    // next Idle call finds the note and plays the win with isForce set.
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
    // Unlike a win, a defeat does not wait for the idle state; it replaces the running shot at
    // once.
    _skillCamera->PlayLose(ObjectOf(actor), height, type, {});
    ChangeResultCamera(CameraResultType::Lose);
}

void BattleCameraController::ChangeResultCamera(CameraResultType type) {
    // While Win or Lose is recorded, each call of Idle leads back to the result shot. OnContinue
    // clears it.
    _currentResultType = type;
    ChangeCurrentCamera(State::Result, _skillCamera.get());
}

bool BattleCameraController::IsPlayingWinCamera(bool isWait) const {
    // While another camera is on screen the answer is the caller's isWait, so the caller decides
    // whether a shot not yet showing counts as playing.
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
    // The death sequence reuses the pair and the two countdowns of the boss's opening, so only one
    // of the two sequences can run at a time.
    bossSessionAttacker = attacker;
    bossSessionTarget = target;
    const BattleParam* param = Tuning();
    raidBossStartCameraFrame = std::max(1, param ? param->raidBossDeathStartCameraFrame : 1);
    BattleCameraFixed* fixed = NewFixed(FixedCameraType::RaidBossSessionEnd, 0);
    if (target) {
        // As in the opening, the pivot is one unit in front of the boss along its home heading.
        // Without a target, the fixed camera keeps the points it was built with.
        fixed->_pivot = target->homePosition + RotationAbout(kUp, target->homeAngles.y) * Vec3(0, 0, 1);
        fixed->_target = target->homePosition;
    }
    ChangeCurrentCamera(State::BossDeath, fixed);
    StepCurrent();
}

BattleCameraController::State BattleCameraController::OnUpdateBossDeath() {
    const BattleParam* param = Tuning();
    // The steps are those of OnUpdateAreaStart with the death assets: when the first count runs
    // out, the view moves to the death idle camera, still in State::BossDeath. The second count
    // runs only once that move is done, and ends in the win camera instead of the idle state.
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
        // The state is BossDeath here, so without the force flag the win would only be noted and
        // not shown.
        PlayWinCamera(bossSessionAttacker, {}, true);
    }
    return OnUpdatePose();
}

void BattleCameraController::OnContinue() {
    // Both steps must precede ToIdle. ToIdle returns at once while the state is Result, and Idle
    // would play the win or lose camera again while a result is still recorded.
    _currentResultType = CameraResultType::Blank;
    _stateMachine->ChangeState(State::Blank);
    ToIdle(30);
}

} // namespace drevan
