/*
 * Holds a unit's attack commands first in, first out, and takes its queued party places one at a
 * time. Running an attack leaves its command at the front, so whoever ends the attack has to
 * dequeue it.
 */
#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/flow/battle_manager.h"
#include "units/params/chara_param.h"

namespace drevan {

void BattleActor::EnqueueAttackCommand(std::shared_ptr<AttackCommand> attackCommand) {
    attackCommandQueue.push_back(std::move(attackCommand));
}

std::shared_ptr<AttackCommand> BattleActor::PeekAttackCommand() const {
    return attackCommandQueue.empty() ? nullptr : attackCommandQueue.front();
}

void BattleActor::DequeueAttackCommand() {
    if (!attackCommandQueue.empty()) {
        attackCommandQueue.pop_front();
    }
}

std::vector<std::shared_ptr<AttackCommand>> BattleActor::GetAttackCommands() const {
    return {attackCommandQueue.begin(), attackCommandQueue.end()};
}

void BattleActor::AttackTargetCharas() {
    // The shared pointer keeps the command alive through both calls below, even if one of them
    // dequeues it.
    const auto head = PeekAttackCommand();
    AttackCommandManager* commands = battleManager() ? battleManager()->attackCommandManager() : nullptr;
    if (head && commands) {
        commands->AttackChara(*head);
        commands->OnAttackImpact(*head);
    }
}

PartyPosType BattleActor::BasePosType() const {
    return charaParam->posType;
}

void BattleActor::DequeueExchangePosType() {
    // With nothing queued, _posType stays as it is.
    if (!_exchangePosType.empty()) {
        _posType = _exchangePosType.front();
        _exchangePosType.erase(_exchangePosType.begin());
    }
}

} // namespace drevan
