/*
 * Connects one battle unit to its pattern controller, in both directions. `Initialize` must come
 * first, since it builds the controller; then `UpdateAI` runs the wait down, and `Step` picks a
 * target, issues the commands of the current sub-state, reports back to the controller and draws
 * the next wait. The small getters below answer what the controller and the transitions ask about
 * the unit, read afresh from the battle at each call. Without a controller the methods that need
 * one fall back on neutral answers, and the unit counts as finished.
 */
#include "battle/ai/battle_actor_ai.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/game_status.h"
#include "engine/core/random.h"
#include "units/master/master_unit_info.h"

#include <algorithm>

namespace drevan {

SCHEMA(BattleActorAI);

using namespace AIPattern;

namespace {

/// A draw of one of `count` places.
size_t RandomPick(size_t count) {
    return size_t(Random::Range(0, int(count)));
}

/// A random one of the targets that `match` takes, else of all.
template <class Match>
Ref<BattleActor> PickMatching(const BattleActorAI::Targets& targets, Match match) {
    BattleActorAI::Targets matching;
    std::ranges::copy_if(targets, std::back_inserter(matching), [&](const Ref<BattleActor>& t) { return match(*t); });
    const BattleActorAI::Targets& from = matching.empty() ? targets : matching;
    // `targets` must not be empty, or there would be no place to draw; `GetTarget` returns before
    // it gets here in that case.
    return from[RandomPick(from.size())];
}

// The pointers are borrowed from the units, so the list is for use at once and not for keeping.
// Units without a driver are left out.
IAIPatternChara::Actors DriversOf(const CharaManager::Actors& actors) {
    IAIPatternChara::Actors drivers;
    for (const Ref<BattleActor>& unit : actors) {
        if (unit && unit->ai) {
            drivers.push_back(unit->ai.get());
        }
    }
    return drivers;
}

} // namespace

void BattleActorAI::Initialize(int aiId) {
    // A manager that is already set is kept; otherwise it comes from the unit, which may have
    // none.
    if (!manager && actor) {
        manager = actor->battleManager();
    }
    std::shared_ptr<const AIPatternList> list =
        manager ? manager->GetAIPatternList(aiId) : std::shared_ptr<const AIPatternList>();
    if (!list) {
        // Without a battle there is no list to take: the unit only attacks.
        auto plain = std::make_shared<AIPatternList>();
        // The controller enters the `Init` state when it is built, so even this list has to hold
        // one.
        plain->m_AIPatternList.push_back({.m_AIPattenData = {{}}, .m_StateType = StateType::Init});
        list = std::move(plain);
    }
    // A second call replaces the controller, and with it the skill counts, the current state and
    // any reservation. The wait can only be drawn afterwards, as it comes from the controller.
    controller = std::make_unique<AIPatternController>(*this, std::move(list));
    frame = GetInitWaitFrame();
}

// Clears every attribute bit, not just the turn-end one.
void BattleActorAI::OnEndTurn() {
    if (controller) {
        controller->ResetAttr();
    }
}

PlayerSide BattleActorAI::_PlayerSide() const {
    return actor->side();
}

std::vector<int> BattleActorAI::GetSkillIds() const {
    return controller ? controller->GetSkillIds() : std::vector<int>();
}

AIMilestone BattleActorAI::GetAIMilestone() const {
    return controller ? controller->Milestone() : AIMilestone();
}

// Does nothing before `Initialize`, and a later `Initialize` would discard what was restored, so
// the milestone has to be applied after it.
void BattleActorAI::RestoreAIFromMilestone(const AIMilestone* milestone) {
    if (milestone && controller) {
        controller->Restore(*milestone);
    }
}

// Only reserves the state. The change itself happens in `OnUpdateReserveState`, or in the next
// `Step` that finds a target, which spends itself on it.
void BattleActorAI::OnChangeAIInitState() {
    if (controller) {
        controller->OnReserveInitState();
    }
}

void BattleActorAI::OnChangeAISkillState() {
    if (controller) {
        controller->OnReserveSkillState();
    }
}

void BattleActorAI::OnUpdateReserveState() {
    if (controller) {
        controller->UpdateReserveState();
    }
}

int BattleActorAI::EditorCurrentStateID() const {
    const AIPatternController::State* state = controller ? controller->GetCurerntState() : nullptr;
    return state ? state->m_SeqId : INVALID_STATEID;
}

// The wait stands still while the unit is busy with a motion or has finished. A wait of 3
// therefore takes three idle ticks, and it stops at 0.
void BattleActorAI::UpdateAI() {
    if (!PeekEndStat() && actor->isIdleStat()) {
        frame = std::max(0, frame - 1);
    }
}

bool BattleActorAI::PeekEndStat() const {
    if (!controller) {
        // Reported as finished, so that nobody waits for a unit that cannot decide anything.
        return true;
    }
    // With nobody to aim at, no command can be issued until the other side's back row steps up at the turn change.
    if (controller->IsAttr(AttrBit::TurnEnd) || GetEnableTargets().empty()) {
        return true;
    }
    // Running out of AP does not finish a unit by itself. With 0 AP it stays busy while its
    // sub-state is a skill that needs no SP, or one that does and has enough, while a shift is
    // possible, or while a reservation still has to be applied.
    const bool busy = Ap() > 0 || controller->IsWaitUseSkill() || controller->IsWaitShift() || controller->IsReserve();
    return !busy;
}

AIAction BattleActorAI::GetAction() const {
    return controller ? controller->GetAction() : AIAction::NormalAttack;
}

int BattleActorAI::GetAttackCount() const {
    return controller ? controller->GetAttackCount() : 1;
}

int BattleActorAI::GetInitWaitFrame() const {
    return controller ? controller->GetInitWaitFrame() : 0;
}

BattleActorAI::Targets BattleActorAI::GetEnableTargets() const {
    Targets targets;
    for (const Ref<BattleActor>& unit : actor->charaManager().GetOtherActors(actor->side())) {
        if (unit && drevan::IsFront(unit->posType()) && unit->isAlive()) {
            targets.push_back(unit);
        }
    }
    return targets;
}

// Rules that look for a property draw among the matching targets and fall back on the whole list,
// so a pattern that names an absent kind still attacks somebody. `param` is read only by the rules
// that need a value.
Ref<BattleActor> BattleActorAI::GetTarget(const Targets& targets, TargetRule aiType, AITypeData param) const {
    if (targets.empty()) {
        return nullptr;
    }
    switch (aiType) {
    case TargetRule::Kind:
        return PickMatching(targets, [&](const BattleActor& t) { return int(t.MasterUnit().kind) == param.GetKind(); });
    case TargetRule::Gender:
        return PickMatching(targets,
                            [&](const BattleActor& t) { return int(t.MasterUnit().gender) == param.GetGender(); });
    case TargetRule::LowHP: {
        // The random start settles ties. If all have the same HP, nobody is strictly lower and the
        // random pick stays. With HP 50, 30 and 30, a start at the third keeps the third, and any
        // other start ends at the second.
        Ref<BattleActor> held = targets[RandomPick(targets.size())];
        for (const Ref<BattleActor>& t : targets) {
            if (t->charaStatus()->GetHp() < held->charaStatus()->GetHp()) {
                held = t;
            }
        }
        return held;
    }
    case TargetRule::Attribute:
        return PickMatching(targets, [&](const BattleActor& t) { return t.ActorAttribute() == param.GetAttribute(); });
    case TargetRule::LowBrd: {
        // Here ties go to the earliest target in the list, as the search starts at the front and
        // only a strictly lower value replaces it.
        Ref<BattleActor> held = targets.front();
        for (const Ref<BattleActor>& t : targets) {
            if (t->charaStatus()->bp() < held->charaStatus()->bp()) {
                held = t;
            }
        }
        return held;
    }
    case TargetRule::Break: {
        // Targets that are already broken are passed over, so `held` can stay null; when all of
        // them are broken, a random one is taken.
        Ref<BattleActor> held;
        for (const Ref<BattleActor>& t : targets) {
            if (!t->charaStatus()->isBreak() && (!held || t->charaStatus()->bp() < held->charaStatus()->bp())) {
                held = t;
            }
        }
        return held ? held : targets[RandomPick(targets.size())];
    }
    case TargetRule::CharaGroup:
        return PickMatching(targets, [&](const BattleActor& t) { return t.CharacterGroup() == param.GetCharaGroup(); });
    case TargetRule::Condition:
        return PickMatching(
            targets, [&](const BattleActor& t) { return t.battleActorCondition().isInvested(param.GetCondition()); });
    case TargetRule::GoodAttribute: {
        // The attributes are looked up for the attacker, and the targets are then matched against
        // that list.
        const std::vector<UnitAttribute> good = DamageCalculation::GetGoodAttribute(actor->ActorAttribute());
        return PickMatching(targets,
                            [&](const BattleActor& t) { return std::ranges::count(good, t.ActorAttribute()) > 0; });
    }
    // A rule without a case of its own, such as `UsePhaseTarget`, takes any target at random.
    default: return targets[RandomPick(targets.size())];
    }
}

void BattleActorAI::NormalAttack(BattleActor& target) {
    // Drawn once for the whole series, because each call draws again. With 2 AP, a draw of 3
    // becomes 2 and a draw of 0 becomes 1; with 0 AP, a draw of 2 becomes 0 and nothing is issued.
    int count = GetAttackCount();
    if (count < 1) {
        count = 1;
    } else if (count > Ap()) {
        count = std::max(0, Ap());
    }
    for (int i = 0; i < count; ++i) {
        // Tested before each attack, so the rest of the series is dropped once the target is dead.
        if (!target.isAlive()) {
            return;
        }
        if (manager->gameStatus()->side == PlayerSide::First) {
            manager->SetTargetEnemy(target.posType(), -1);
        }
        const std::shared_ptr<AttackCommand> command = manager->OnAttack(actor->posType(), target.posType(), -1);
        // The command may be null or carry no result, hence the checks. A break ends the series
        // early, and the next step decides afresh.
        if (command && command->damageResult && command->damageResult->isBreak) {
            return;
        }
    }
}

// The result refers to a member that the next call overwrites, so read or copy it before stepping
// again.
const BattleActorAI::StepData& BattleActorAI::Step() {
    stepData.Initilaize();
    // During a rush or a break attack the step leaves both the controller and the wait as they
    // are, so the unit goes on with the same decision afterwards.
    if (manager->isRushTime()) {
        stepData.isRush = true;
        return stepData;
    }
    if (manager->isBreakAttacking) {
        stepData.isBreakAttacking = true;
        return stepData;
    }
    const Targets targets = GetEnableTargets();
    if (!targets.empty() && controller) {
        // A reservation uses up the whole step: the new state is entered, no command is issued,
        // and the new state's own wait is drawn below.
        if (controller->IsReserve()) {
            controller->UpdateReserveState();
        } else {
            // Not null, since the list has at least one target; the cases below rely on that.
            const Ref<BattleActor> target = GetTarget(targets, controller->GetAIType(), controller->GetAIParam());
            const drevan::PartyPosType own = actor->posType();
            switch (controller->GetAction()) {
            case AIAction::NormalAttack: NormalAttack(*target); break;
            case AIAction::Skill:
                stepData.isSkill = true;
                // The order matters: the motion is replaced and the SP filled before the command
                // is issued. The count goes up only if the manager accepts the skill, so a refused
                // one does not count as used.
                OnReplaceSkillMotion();
                OnPreSkill();
                if (manager->OnSkill(own, target->posType(), -1)) {
                    controller->IncrementSkillCount();
                }
                break;
            // Issues nothing, but still goes through `OnFinishAction` below like the other
            // actions.
            case AIAction::TurnEnd: break;
            case AIAction::SubAction:
                stepData.isSkill = true;
                manager->OnSubAction(own, target->posType());
                break;
            case AIAction::ShiftAttack:
                stepData.isShift = true;
                manager->OnShift(own, target->posType(), -1);
                break;
            default: manager->OnAttack(own, target->posType(), -1); break;
            }
            if (!manager->IsEnqueueCommand(false)) {
                // Due again as soon as the side resumes, without a new wait.
                controller->OnFinishAction(true);
                return stepData;
            }
            controller->OnFinishAction(false);
            // Applies the pending change before the wait is drawn, so that the wait belongs to the
            // sub-state that the unit acts on next.
            controller->UpdateState();
        }
    }
    frame = GetInitWaitFrame();
    return stepData;
}

void BattleActorAI::OnReplaceSkillMotion() {
    if (actor->side() != PlayerSide::Second) {
        return;
    }
    // The unit's cached motions hold three rows: skills, extra skills and sub-actions.
    if (const int index = GetSkillMotionIndex(); index >= 0 && index < 3) {
        actor->ReplaceSpecialAttackMotions(SkillCommand(index));
    }
}

// Fills the SP for a skill that the pattern gives for free. `IsUseSp` is also false for actions
// other than skills, so call this only when a skill is about to be issued.
void BattleActorAI::OnPreSkill() {
    if (controller && !controller->IsUseSp()) {
        actor->SetFullSp(true);
    }
}

float BattleActorAI::GetHpRatio() const {
    const float max = float(actor->GetMaxHp());
    // A maximum of 0 reads as an empty gauge instead of dividing by zero.
    return max > 0 ? float(actor->charaStatus()->GetHp()) / max : 0;
}

float BattleActorAI::GetSpRatio() const {
    const float max = float(actor->charaStatus()->spMax());
    return max > 0 ? float(actor->charaStatus()->sp()) / max : 0;
}

int BattleActorAI::GetShiftGauge() const {
    // A unit without a player status reads 0, which also keeps the controller from waiting on a
    // shift.
    return actor->playerStatus() ? actor->playerStatus()->shiftGauge() : 0;
}

int BattleActorAI::Turn() const {
    return manager ? manager->GetSessionTurn() : 1;
}

float BattleActorAI::BreakRatio() const {
    return actor->charaStatus()->breakRatio();
}

std::string BattleActorAI::Name() const {
    return object().name();
}

// The controller asks this for skills that cost SP: while the SP is short, such a skill does not
// keep the unit's turn open.
bool BattleActorAI::IsSkillSeal() const {
    return !actor->IsSpEnough();
}

bool BattleActorAI::IsSubActionSeal() const {
    return !actor->IsUseSubAction();
}

int BattleActorAI::CharacterGroup() const {
    return actor->CharacterGroup();
}

int BattleActorAI::PartyPosType() const {
    return int(actor->posType());
}

IAIPatternChara::Actors BattleActorAI::AllActors() const {
    return DriversOf(actor->charaManager().GetActors());
}

IAIPatternChara::Actors BattleActorAI::AllyTeamActors() const {
    return DriversOf(actor->charaManager().GetActors(actor->side()));
}

IAIPatternChara::Actors BattleActorAI::HostileTeamActors() const {
    return DriversOf(actor->charaManager().GetOtherActors(actor->side()));
}

Ref<BattleActor> BattleActorAI::BackPartner() const {
    return actor->charaManager().GetExchangedCharaByPosType(GetBackPosType(actor->posType()), actor->side());
}

const IAIPatternChara* BattleActorAI::BacksideActor() const {
    // A unit in the back row answers with itself, so its backside transitions read its own gauges.
    // A front unit with nobody behind it gives null.
    if (!actor->isFront()) {
        return this;
    }
    const Ref<BattleActor> back = BackPartner();
    return back && back->ai ? back->ai.get() : nullptr;
}

bool BattleActorAI::IsAlive() const {
    return !actor->charaStatus()->isDead();
}

bool BattleActorAI::IsAliveParts(int partsIndex) const {
    return !actor->IsDeadBodyParts(partsIndex);
}

bool BattleActorAI::IsPlayMode(BattleMode mode) const {
    return manager && manager->IsBattleMode(mode);
}

bool BattleActorAI::IsBreak() const {
    return actor->charaStatus()->isBreak();
}

bool BattleActorAI::IsSkill() const {
    return actor->IsValidSkillStatus();
}

bool BattleActorAI::IsSubAction() const {
    return actor->IsValidSubActionStatus();
}

bool BattleActorAI::IsShift() const {
    // The test that the shift command itself makes, so that a pattern never waits on a shift that would be refused.
    if (!actor->playerStatus() || !actor->playerStatus()->IsShiftCond() || !actor->isFront()) {
        return false;
    }
    const Ref<BattleActor> back = BackPartner();
    return back && !back->charaStatus()->isDeadDisp() && !back->isParalyzed();
}

bool BattleActorAI::IsFront() const {
    return actor->isFront();
}

bool BattleActorAI::IsAwake() const {
    return actor->isAwaking();
}

bool BattleActorAI::IsKind(UnitKind kind) const {
    return actor->Kind() == kind;
}

bool BattleActorAI::IsCondition(ConditionKind kind) const {
    return actor->battleActorCondition().isInvested(kind);
}

int BattleActorAI::Ap() const {
    return actor->charaStatus()->ap();
}

int BattleActorAI::RemainAttachmentBreak() const {
    return actor->RemainBreakAttachments();
}

} // namespace drevan
