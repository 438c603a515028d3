/*
 * Runs a unit's attacks and skills from the command at the head of attackCommandQueue. StartAttack
 * or StartSpecialAttack marks that command as kicked and plays the first motion; the Enter, Update
 * and Exit methods then follow each motion, timed by its script and _statFrame. Hits fall at
 * scripted frames, and the Exit methods deal what is still owed. A chained attack prepares its
 * next motion from the second command while the first is still at the head, and ExitAttack then
 * moves the queue on.
 */
#include "battle/actors/battle_actor.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/skills/action_command.h"
#include "battle/skills/skill_manager.h"
#include "engine/animation/animator.h"
#include "units/codec/motion_script.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

bool IsFinishBlow(const std::shared_ptr<AttackCommand>& command) {
    return command && command->damageResult && command->damageResult->isFinishBlow;
}

MotionIndex Offset(MotionIndex first, int step) {
    return MotionIndex(int(first) + step);
}

} // namespace

void BattleActor::StartAttack() {
    const auto command = PeekAttackCommand();
    if (!command) {
        return;
    }
    command->isKicked = true;
    ClearAllMotionFlags();
    targets.clear();
    if (command->defender) {
        targets.push_back(command->defender);
    }
    using Type = AttackCommand::CommandType;
    switch (command->attackCommandType) {
    case Type::Attack:
    case Type::AttackNoHit:
        if (isCloseRangeAttack()) {
            PlayMotion(MotionIndex::Dash);
            AdjustHomePosition(true);
        } else {
            OverrideAttackMotion(0, IsFinishBlow(command));
            PlayMotion(MotionIndex::AttackA);
        }
        break;
    case Type::Shift: {
        PlayMotion(MotionIndex::ShiftDash);
        using Shift = AttackCommand::ShiftType;
        // StayDead and BlowOffDead are the shifts with a wait, and for them the dash speed is set
        // to 0 below.
        shiftDashWait = command->shiftType == Shift::StayDead      ? battleParam().shiftDashWaitFrame
                        : command->shiftType == Shift::BlowOffDead ? battleParam().shiftDashWaitFrame2
                                                                   : 0;
        if (command->shiftType == Shift::StayDead || command->shiftType == Shift::BlowOffDead) {
            animator()->SetFloat(DashSpeedHash, 0);
        }
        AdjustHomePosition(false);
        break;
    }
    default: break;
    }
    isAttackSequence = true;
}

// Has to choose the same script as OverrideAttackMotion, or the hit and branch frames would belong
// to another clip. A finishing blow overrules the index: at index 1 it yields FinishAttack, not
// Attack0 + 1.
std::shared_ptr<const MotionScript> BattleActor::GetAttackMotionScript(int index) const {
    return GetMotionScript(IsFinishBlow(PeekAttackCommand()) ? Motion::FinishAttack : Motion::Attack0 + index);
}

// The replaced state is counted from AttackA, so index 2 fills the second state after it. at()
// throws for an index beyond the clip names.
void BattleActor::OverrideAttackMotion(int index, bool isFinishBlow) {
    OverrideMotion(false, isAwakingDisp(), isAwakingDisp(), AttackMotionClipNames.at(index),
                   isFinishBlow ? Motion::FinishAttack : Motion::Attack0 + index,
                   {Offset(MotionIndex::AttackA, index)});
}

// Entry 0 is the command being played. An AttackNoHit at entry 1 does not continue the chain.
bool BattleActor::IsAttackCommandNext() const {
    return attackCommandQueue.size() > 1 &&
           attackCommandQueue[1]->attackCommandType == AttackCommand::CommandType::Attack;
}

std::shared_ptr<AttackCommand> BattleActor::GetNextAttackCommand() const {
    return attackCommandQueue.size() > 1 ? attackCommandQueue[1] : nullptr;
}

// With three attack motions, index 1 prepares motion 2 and plays the state one after AttackB,
// while index 2 stops because 3 < 3 fails. The finishing blow is read from the next command, since
// the current one is still at the head.
void BattleActor::UpdateAttackBranch(int index) {
    if (index + 1 < attackMotionCount() && IsAttackCommandNext()) {
        OverrideAttackMotion(index + 1, IsFinishBlow(GetNextAttackCommand()));
        PlayMotion(Offset(MotionIndex::AttackB, index));
    }
}

void BattleActor::EnterAttack(int index) {
    const auto command = PeekAttackCommand();
    if (!command) {
        return;
    }
    // StartAttack kicks just the first command; the later ones of a chain are kicked here as their
    // motion begins.
    if (index > 0) {
        command->isKicked = true;
    } else {
        if (command->damageResult && command->damageResult->damageActionType == DamageActionType::Shield &&
            command->defender) {
            command->defender->StartPreShield();
        }
        // The animator steps back after the last attack motion only for a unit that ran to its target.
        SetMotionFlag(MotionIndex::Back, isCloseRangeAttack());
        for (const auto& weapon : weapons) {
            if (weapon && weapon->simpleSpringManager) {
                weapon->simpleSpringManager->dynamicRatio = 0;
            }
        }
    }
    // A motion without a script still deals its hit, when it ends.
    const auto script = GetAttackMotionScript(index);
    attackHitTimingStat = script && script->hitTiming < 0 ? TimingStat::Done : TimingStat::Todo;
    attackBranchTimingStat = !script || script->branchFrame < 0 ? TimingStat::Done : TimingStat::Todo;

    const MasterUnitResourceInfo& resource = GetResourceInfo();
    if (const auto& weapon = weaponParam()) {
        command->isEnhancedHit = CharaParam::IsOverrideAttackMotion(index, resource, *weapon);
        if (command->isEnhancedHit && !CharaParam::IsOverrideAttackMotion(2, resource, *weapon) &&
            IsFinishBlow(command)) {
            command->isEnhancedHit = false;
        }
    }
}

void BattleActor::UpdateAttack(int index) {
    LookAtTarget();
    const auto script = GetAttackMotionScript(index);
    if (!script) {
        return;
    }
    // The comparison is exact. A frame that _statFrame steps over is made up for in ExitAttack,
    // and Done keeps the hit from falling twice.
    if (attackHitTimingStat == TimingStat::Todo && _statFrame == float(script->hitTiming)) {
        attackHitTimingStat = TimingStat::Done;
        AttackTargetCharas();
    }
    if (attackBranchTimingStat == TimingStat::Todo && _statFrame == float(script->branchFrame)) {
        attackBranchTimingStat = TimingStat::Done;
        UpdateAttackBranch(index);
    }
}

// Both leftovers are settled before the command leaves the queue. After DequeueAttackCommand the
// head would be the next command, so the script would be chosen by the wrong one and the branch
// would look one entry too far.
void BattleActor::ExitAttack(int index) {
    if (attackHitTimingStat == TimingStat::Todo) {
        attackHitTimingStat = TimingStat::Done;
        AttackTargetCharas();
    }
    if (attackBranchTimingStat == TimingStat::Todo) {
        attackBranchTimingStat = TimingStat::Done;
        UpdateAttackBranch(index);
    }
    DequeueAttackCommand();
}

void BattleActor::StartSpecialAttack() {
    const auto command = PeekAttackCommand();
    if (!command) {
        return;
    }
    command->isKicked = true;
    ExecOverrideSkillMotions();
    isSpecialAttackStart = false;
    _isSpecialAttackEnd = false;
    // State A is followed by B with three motions and by C with two; any other count sets neither
    // flag.
    if (skillMotionCount() == 3) {
        SetMotionFlag(MotionIndex::SpecialAttackB, true);
    } else if (skillMotionCount() == 2) {
        SetMotionFlag(MotionIndex::SpecialAttackC, true);
    }
    PlayMotion(MotionIndex::SpecialAttackA);
    const auto action = std::dynamic_pointer_cast<ActionCommand>(command);
    const Ref<BattleCameraController> camera = BattleCameraController::Existing();
    if (action && action->IsUseActionCamera() && camera) {
        const auto script = GetMotionScript(CharaMotion::Skill0);
        camera->PlaySkillCamera(Ref<BattleActor>(this), targets.empty() ? Ref<BattleActor>() : targets.front(),
                                script ? int(script->actionType) : 0, script ? script->cameraID : 0);
    }
    // Cleared before the aura is created, so the sweep cannot take the new aura with it.
    if (const auto manager = EffectManager::Existing()) {
        manager->DeleteAllWithoutAttached();
    }
    CreateAuraEffect();
    isAttackSequence = true;
}

// Turns the motion state (0 for A, 1 for B, 2 for C) into the index of the skill motion. A skill
// of two motions skips B, so state 2 plays motion 1; with three motions state 2 is motion 2.
int BattleActor::SkillMotionStep(int motionStateStep) const {
    return motionStateStep == 2 && skillMotionCount() == 2 ? 1 : motionStateStep;
}

// Three motions end at state 2 (3 == 2 + 1), two also at state 2 (2 == 1 + 1), one or none at
// state 0 (1 == 0 + 1).
bool BattleActor::IsLastSkillStep(int motionStateStep) const {
    // A unit without skill motions plays its skill as one.
    return std::max(skillMotionCount(), 1) == SkillMotionStep(motionStateStep) + 1;
}

void BattleActor::EnterSpecialAttack(int motionStateStep) {
    if (motionStateStep == 0) {
        PlaySpecialAttackVoice();
        isSpecialAttackStart = true;
    }
    skillHitRestCount = 0;
    _isSkillHitless = false;
    if (IsLastSkillStep(motionStateStep)) {
        // Every hit is dealt, by the hit timing or else when the motion ends, so that the command always ends.
        const auto command = PeekAttackCommand();
        skillHitRestCount = command ? command->GetSkillHitCountMax() : 0;
        // Noted apart from the rest count, because a count of 0 also describes the earlier steps,
        // which deal no hits. ExitSpecialAttack uses it to remove the command itself.
        _isSkillHitless = command && skillHitRestCount <= 0;
    }
}

// The count drops before the skill is invoked, while the hit gets the old value: three hits are
// invoked with 3, 2 and 1. With several motions the last hit also ends the skill; a single motion
// is ended by ExitSpecialAttack.
void BattleActor::DealSkillHit() {
    const int rest = skillHitRestCount;
    skillHitRestCount = rest - 1;
    UpdateSpecialAttackHitTiming(rest);
    if (skillHitRestCount == 0 && skillMotionCount() > 1) {
        SetSpecialAttackEnd(true);
    }
}

void BattleActor::UpdateSpecialAttack(int motionStateStep) {
    const int step = SkillMotionStep(motionStateStep);
    if (IsLastSkillStep(motionStateStep)) {
        const auto script = GetMotionScript(Motion::Skill0 + step);
        if (skillHitRestCount > 0 && script && script->hitTiming >= 0) {
            // Counted in half frames. With hitTiming 30 and an interval of 10, hits fall at frames
            // 30, 35 and 40 until none is left. The interval is at least 1, so the remainder never
            // divides by zero.
            const int elapsed = int((_statFrame - float(script->hitTiming)) * 2);
            const int interval = std::max(battleParam().skillHitInterval, 1);
            // The first test is needed because a time before the hit frame can also leave no
            // remainder: frame 25 gives -10 % 10 == 0.
            if (_statFrame >= float(script->hitTiming) && elapsed % interval == 0) {
                DealSkillHit();
            }
        }
        LookAtTarget(targets);
    } else if (step == 1) {
        MoveToTargetPosition(targets);
        CreateFootSmokeRandom();
        if (_statFrame == float(battleParam().questParam(CurrentBattle().questCategory).dashFrame)) {
            PlayMotion(MotionIndex::SpecialAttackBtoC);
        }
    }
}

void BattleActor::ExitSpecialAttack(int) {
    // Deals the hits that the timing did not reach, which is all of them when the script is
    // missing or its hitTiming is negative.
    while (skillHitRestCount > 0) {
        DealSkillHit();
    }
    if (skillMotionCount() <= 1) {
        SetSpecialAttackEnd(true);
    }
    if (std::exchange(_isSkillHitless, false)) {
        // A skill with no hits to deal would otherwise never leave the queue.
        if (const auto command = PeekAttackCommand(); command && command->isKicked) {
            DequeueAttackCommand();
        }
        SetSpecialAttackEnd(true);
    }
}

void BattleActor::PlaySpecialAttackVoice() {
    const AttackCommand* command = PeekAttackCommand().get();
    if (ActionCommand::IsSkillAction(command)) {
        PlaySkillVoice();
    } else if (ActionCommand::IsSubAction(command)) {
        PlaySubActionVoice();
    }
}

void BattleActor::UpdateSpecialAttackHitTiming(int restCount) {
    const auto command = PeekAttackCommand();
    if (SkillManager* skills = battleManager() ? battleManager()->skillManager() : nullptr) {
        skills->invoke(Ref<BattleActor>(this), command ? command->defender : nullptr, targetBodyPartIndex, restCount);
    }
}

// Ending a skill also brings the displayed form and its motion scripts in line with
// GetAwakingStat(); clearing the flag leaves them alone.
void BattleActor::SetSpecialAttackEnd(bool value) {
    _isSpecialAttackEnd = value;
    if (value) {
        SetAwakingDisp(GetAwakingStat());
        SetAwakingMotionScript(isAwakingDisp());
    }
}

void BattleActor::ReplaceSpecialAttackMotions(SkillCommand command) {
    // Each command owns three cached motions in a row: command 2 starts at CacheMotion_00 + 6. If
    // the first of them is not cached, the present skill motions stay.
    const Motion start = Motion::CacheMotion_00 + 3 * int(command);
    PlayerTable& players = motionScriptPlayers();
    if (!players.contains(start)) {
        return;
    }
    CharaParam::MotionTable& table = isAwakingDisp() ? charaParam->awakeMotionScripts : charaParam->motionScripts;
    const auto replace = [](auto& entries, Motion from, Motion to) {
        // Emptied first, so that a skill without a cached motion for this place does not keep the
        // motion of the skill before it.
        entries.erase(to);
        if (const auto found = entries.find(from); found != entries.end()) {
            auto value = found->second;
            entries.insert_or_assign(to, std::move(value));
        }
    };
    for (int k = 0; k < CharaParam::NUM_SKILL_MOTION; ++k) {
        replace(players, start + k, Motion::Skill0 + k);
        replace(table, start + k, Motion::Skill0 + k);
    }
    RequestOverrideSkillMotions(false, isAwakingDisp(), isAwakingMotionScript());
}

} // namespace drevan
