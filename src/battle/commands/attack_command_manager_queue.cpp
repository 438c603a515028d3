/*
 * Decides which queued command may start and carries out the exchange of a front and a back unit.
 * UpdateAttackCommandQueue takes the head of each actor's queue and hands it to KickAttackCommand,
 * which starts it or answers NotYet, so that a later call can try again. A shift runs in two
 * stages: InvokeShiftDash or InvokeExchangeChara queues the position changes together with a Shift
 * command, and ExchangeChara applies them once the replaced unit is free. The waiting rules
 * compare incrementId across the actors, not just within one queue.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace drevan {
namespace {

using CommandType = AttackCommand::CommandType;

bool IsOrderedKind(const AttackCommand& ac) {
    return ac.IsCommand(CommandType::Shift) || ac.IsCommand(CommandType::Skill) || ac.IsCommand(CommandType::SubAction);
}

/// The front slot grows to full size and the back one shrinks behind the others.
void SwapSlotButtons(BattleManager& bm, PartyPosType front, PartyPosType back) {
    const Ref<BattleUI> ui = bm.battleUI();
    // Without a battle UI, or without one of the buttons, the exchange itself still goes on.
    if (!ui) {
        return;
    }
    if (const Ref<AttackButton> button = ui->GetAttackButton(front)) {
        button->SetScale(AttackButton::BackScale, 1);
    }
    if (const Ref<AttackButton> button = ui->GetAttackButton(back)) {
        button->SetScale(1, AttackButton::BackScale);
        if (const Ref<SceneObject> holder = button->object().parent()) {
            holder->MakeFirstSibling();
        }
    }
}

} // namespace

// A started skill ends the pass at once, so the actors after it in the list are not looked at in
// this call.
BattleState AttackCommandManager::UpdateAttackCommandQueue() {
    BattleManager& bm = *battleManager;
    const CharaManager::Actors actors = bm.charaManager()->GetActors();
    std::optional<int> oldest;
    for (const Ref<BattleActor>& actor : actors) {
        const auto head = actor ? actor->PeekAttackCommand() : nullptr;
        // Heads of every kind count here, not only the ordered ones: an unkicked attack with id 4
        // holds back a skill with id 5, while the attack is not held back by this test. The id is
        // settled before the first kick, so an ordered command with a higher id waits at least
        // until the next call.
        if (head && !head->isKicked && (!oldest || head->incrementId < *oldest)) {
            oldest = head->incrementId;
        }
    }
    for (const Ref<BattleActor>& actor : actors) {
        const auto head = actor ? actor->PeekAttackCommand() : nullptr;
        if (!head || head->isKicked || (IsOrderedKind(*head) && head->incrementId != oldest)) {
            continue;
        }
        if (KickAttackCommand(*head) == CommandResult::ExecSkill) {
            return BattleState::PlayerSkill;
        }
    }
    return bm.CurrentState();
}

AttackCommandManager::CommandResult AttackCommandManager::KickAttackCommand(AttackCommand& ac) {
    BattleManager& bm = *battleManager;
    BattleActor& attacker = *ac.attacker;
    switch (ac.attackCommandType) {
    case CommandType::Shift: {
        BattleActor& replaced = *ac.defender;
        // The swap waits for the unit that is being replaced, not for the whole field as a skill
        // does.
        if (replaced.isAttackSequence || !(replaced.isIdleStat() || replaced.isDeadStat())) {
            return CommandResult::NotYet;
        }
        if (replaced.charaStatus()->GetHp() == 0) {
            BattleActorCondition::ApplySubDie(replaced);
        }
        ExchangeChara(ac);
        return CommandResult::Done;
    }
    case CommandType::Skill:
        if (!IsCalm()) {
            return CommandResult::NotYet;
        }
        // The skill is only prepared here; the ExecSkill result makes the queue update return
        // PlayerSkill.
        bm.skillChara = ac.attacker;
        attacker.SetBeforeSkill(ac.GetUsedSkillInfos());
        return CommandResult::ExecSkill;
    case CommandType::SubAction:
        if (!IsCalm()) {
            return CommandResult::NotYet;
        }
        attacker.StartAttack();
        return CommandResult::Done;
    case CommandType::Leave: return CommandResult::NotYet;
    default: break;
    }
    if (!attacker.isEnableAttackStat()) {
        return CommandResult::NotYet;
    }
    // A confused attack is dropped from the queue without StartAttack. This comes before the
    // search for shifts, so an older shift does not delay the drop.
    if (ac.damageResult && ac.damageResult->isConfuse) {
        attacker.DequeueAttackCommand();
        return CommandResult::Done;
    }
    // Whole queues are searched, not just their heads. An attack with id 6 waits while a shift
    // with id 5 is queued anywhere, but a shift with id 7 does not stop it.
    for (const Ref<BattleActor>& actor : bm.charaManager()->GetActors()) {
        for (const auto& queued : actor ? actor->GetAttackCommands() : std::vector<std::shared_ptr<AttackCommand>>{}) {
            if (queued->IsCommand(CommandType::Shift) && queued->incrementId <= ac.incrementId) {
                return CommandResult::NotYet;
            }
        }
    }
    attacker.StartAttack();
    return CommandResult::Done;
}

bool AttackCommandManager::IsCalm() const {
    return battleManager->charaManager()->IsAllCharaIdle();
}

// Reports only the change from running to finished: the call that first finds no actor in a
// sequence returns true, and the next one returns false. A second caller would therefore take the
// signal away from the first.
bool AttackCommandManager::UpdateIsAttackSequence() {
    const bool wasInSequence = _isAttackSequence;
    _isAttackSequence =
        std::ranges::any_of(battleManager->charaManager()->GetActors(),
                            [](const Ref<BattleActor>& actor) { return actor && actor->isAttackSequence; });
    return wasInSequence && !_isAttackSequence;
}

bool AttackCommandManager::IsNothingCommand() const {
    return std::ranges::none_of(battleManager->charaManager()->GetActors(),
                                [](const Ref<BattleActor>& actor) { return actor && actor->HasAttackCommand(); });
}

void AttackCommandManager::ClearCommand() {
    for (const Ref<BattleActor>& actor : battleManager->charaManager()->GetActors()) {
        if (actor) {
            actor->ClearAttackCommand();
        }
    }
}

void AttackCommandManager::InvokeShiftDash(Ref<BattleActor> frontChara, bool isBlowOffDead, bool isSkill) {
    BattleManager& bm = *battleManager;
    // The mark is set before the back unit is looked up, so it stays even when there is nobody to
    // take over.
    frontChara->isDeadShift = true;
    const PartyPosType frontPos = frontChara->posType();
    const PartyPosType backPos = GetBackPosType(frontPos);
    const Ref<BattleActor> back = bm.charaManager()->GetCharaByPosType(backPos, frontChara->side());
    if (!back) {
        return;
    }
    RefreshSpIndicator(bm, back, frontPos);
    RefreshSpIndicator(bm, frontChara, backPos);
    // Each unit gets one queued position change, and ExchangeChara later takes one off each. The
    // two queues and the Shift command must be filled together.
    frontChara->EnqueueExchangePosType(backPos);
    back->EnqueueExchangePosType(frontPos);

    // The incoming unit is the attacker and the outgoing one the defender, which is why
    // KickAttackCommand checks `defender` before the swap.
    auto shift = std::make_shared<AttackCommand>(back, frontChara, CommandType::Shift, -1, 1, 0);
    // `isSkill` matters only together with `isBlowOffDead`; without the latter the type is
    // StayDead.
    shift->shiftType = !isBlowOffDead ? AttackCommand::ShiftType::StayDead
                       : isSkill      ? AttackCommand::ShiftType::SkillBlowOffDead
                                      : AttackCommand::ShiftType::BlowOffDead;
    shift->frontToBackChara = frontChara;
    shift->backToFrontChara = back;
    InvokeAttackCommand(shift);
    SwapSlotButtons(bm, frontPos, backPos);
}

// The last two arguments are ignored. Both units must exist before anything is changed, so a
// failed request neither runs ExecShift nor queues a position change.
void AttackCommandManager::InvokeExchangeChara(PartyPosType changeTargetPosType, PartyPosType, int) {
    BattleManager& bm = *battleManager;
    const PlayerSide side = bm.BattleGameStatus()->side;
    const PartyPosType backPos = GetBackPosType(changeTargetPosType);
    const Ref<BattleActor> front = bm.charaManager()->GetCharaByPosType(changeTargetPosType, side);
    const Ref<BattleActor> back = bm.charaManager()->GetCharaByPosType(backPos, side);
    if (!front || !back) {
        return;
    }
    bm.BattleGameStatus()->GetPlayerStatus(side)->ExecShift();
    front->EnqueueExchangePosType(backPos);
    back->EnqueueExchangePosType(changeTargetPosType);

    auto shift = std::make_shared<AttackCommand>(back, front, CommandType::Shift, -1, 1, 0);
    shift->frontToBackChara = front;
    shift->backToFrontChara = back;
    InvokeAttackCommand(shift);
    // KickAttackCommand answers NotYet to a Leave every time; the outgoing unit's movement starts
    // from ExchangeChara, when the Shift is kicked.
    InvokeAttackCommand(std::make_shared<AttackCommand>(front, back, CommandType::Leave, -1, 1, 0));

    // BP comes back only to a unit that is not broken, AP in either case. Both are granted at the
    // request, without waiting for the swap.
    if (!front->charaStatus()->isBreak()) {
        front->RecoverBp(CharaActor::battleParam().turnRecoverBpRate, true);
    }
    front->charaStatus()->RecoverAp();
    SwapSlotButtons(bm, changeTargetPosType, backPos);
    if (front->IsFirstSide()) {
        ++bm.statisticsData().ShiftCount;
    }
}

void AttackCommandManager::ExchangeChara(AttackCommand& ac) {
    BattleManager& bm = *battleManager;
    BattleActor& front = *ac.frontToBackChara;
    BattleActor& back = *ac.backToFrontChara;
    const BattleParam& param = CharaActor::battleParam();

    // The positions are read before the queued changes are taken off, so each indicator is given
    // the slot of the other unit.
    RefreshSpIndicator(bm, ac.backToFrontChara, front.posType());
    RefreshSpIndicator(bm, ac.frontToBackChara, back.posType());
    front.DequeueExchangePosType();
    back.DequeueExchangePosType();
    // This has to precede the copies of `front.homePosition` below, or the incoming unit would get
    // the value from before the adjustment.
    bm.AdjustAllHomePositionX(back.side());

    float sideways = Random::Value() < 0.5f ? -1.0f : 1.0f;
    const float depth = back.side() == PlayerSide::Second ? 1.0f : -1.0f;
    float distance = param.shiftDashDistance;
    // A dead unit does not walk off, and with `sideways` at 0 its replacement comes in along the
    // depth axis alone.
    if (front.charaStatus()->isDeadDisp()) {
        sideways = 0;
        distance = param.deadShiftDashDistance;
    } else {
        front.StartLeave(bm.ToSlotVector(Vec3(sideways * param.leaveDirSpeed, 0, depth * param.leaveSpeed)), 1);
    }
    back.StartAttack();
    back.homePosition = front.homePosition;
    back.targetHomePosition = front.homePosition;
    // The sideways sign is the reverse of the leaver's. On the first side with `sideways` 1, the
    // leaver heads for positive x and negative z, while the newcomer starts at (-1, 0, -1) times
    // the distance, before ToSlotVector.
    back.position = front.homePosition + bm.ToSlotVector(Vec3(-sideways, 0, depth)) * distance;
    if (const Ref<SceneObject> model = back.root()) {
        model->SetLocalPosition(Vec3(0));
    }
}

void AttackCommandManager::ChangeTargetEnemy(Ref<BattleActor> defender) {
    BattleManager& bm = *battleManager;
    CharaManager& roster = *bm.charaManager();
    const Ref<BattleActor> target = roster.GetCharaByPosType(bm.targetEnemyPosType(), PlayerSide::Second);
    // Only a change to the currently targeted enemy moves the target.
    if (!target || target != defender) {
        return;
    }
    if (target->isAlive()) {
        const int parts = int(target->bodyParts.size());
        // The search starts after the targeted part and wraps around. With 3 parts and index 1 it
        // tries 2, then 0, and never 1 itself. With fewer than two parts the loop does not run, so
        // there is no remainder by zero.
        for (int i = 0; i <= parts - 2; ++i) {
            const int index = (i + bm.targetBodyPartIndex() + 1) % parts;
            if (index >= 0 && !target->IsDeadBodyParts(index)) {
                bm.SetTargetEnemy(bm.targetEnemyPosType(), index);
                return;
            }
        }
        bm.SetTargetEnemy(bm.targetEnemyPosType(), -1);
        return;
    }
    // When no living enemy stands in front, the target position stays as it was and only the body
    // part is reset to -1.
    PartyPosType next = bm.targetEnemyPosType();
    for (const Ref<BattleActor>& enemy : roster.Enemies()) {
        if (enemy && enemy->isAlive() && IsFront(enemy->posType())) {
            next = enemy->posType();
            break;
        }
    }
    bm.SetTargetEnemy(next, -1);
}

} // namespace drevan
