/*
 * Numbers battle commands from one shared counter as they are made and keeps the callbacks that
 * run when a command's hit is shown.
 */
#include "battle/commands/attack_command.h"

#include "battle/presentation/characters/chara_actor.h"
#include "engine/core/format.h"

namespace drevan {

AttackCommand::AttackCommand(Ref<BattleActor> attacker, Ref<BattleActor> defender, CommandType type, int bodyPartIndex,
                             int hitIndex, int skillIndex)
    : attacker(attacker),
      defender(defender),
      defenderBodyPartIndex(bodyPartIndex),
      attackCommandType(type),
      incrementId(currentIncrementId++),
      hitIndex(hitIndex),
      skillIndex(skillIndex) {}

std::string AttackCommand::ToString() const {
    return Format("{0}[{1}]", EnumName(attackCommandType), incrementId);
}

std::shared_ptr<AttackCommand> AttackCommand::CreateAttackInfo(Ref<BattleActor> newDefender, int bodyPartIndex,
                                                               int newHitIndex, int newSkillIndex) const {
    // The copy keeps the attacker and the type alone: outcome, used skills, damage rates and
    // callbacks start at their defaults. It is a plain `AttackCommand` even for a derived command
    // that does not override this.
    return std::make_shared<AttackCommand>(attacker, newDefender, attackCommandType, bodyPartIndex, newHitIndex,
                                           newSkillIndex);
}

HitType AttackCommand::GetHitType() const {
    return attacker.As<CharaActor>()->GetHitType();
}

int AttackCommand::AddCallback(CommandCallback callback) {
    // Keys run from 1 upwards and are not reused within a command, so an old key cannot detach a
    // newer callback.
    _callbacks.push_back({++_lastCallbackKey, std::move(callback)});
    return _lastCallbackKey;
}

void AttackCommand::RemoveCallback(int key) {
    std::erase_if(_callbacks, [key](const AttachedCallback& attached) { return attached.key == key; });
}

void AttackCommand::UpdateCallback() {
    // A callback may attach or detach another; that change holds from the next showing.
    const std::vector<AttachedCallback> callbacks = _callbacks;
    for (const AttachedCallback& attached : callbacks) {
        attached.callback();
    }
}

} // namespace drevan
