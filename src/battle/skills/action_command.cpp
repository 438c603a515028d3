/*
 * Tells skill commands from sub-action commands and makes the per-target hits of both. Each class
 * builds its hits through HitOf and asks the attacker for the hit type that belongs to its own
 * kind of move.
 */
#include "battle/skills/action_command.h"

#include "battle/presentation/characters/chara_actor.h"

namespace drevan {
namespace {

// Command is deduced from the caller's own class, so a hit made from a sub-action is again a
// sub-action and the class tests below still tell it apart.
template <class Command>
std::shared_ptr<AttackCommand> HitOf(const Command& command, Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                                     int skillIndex) {
    auto hit = std::make_shared<Command>(command.attacker, defender, bodyPartIndex, hitIndex, skillIndex);
    // The constructor is not given the skill list, so it is copied over here.
    hit->usedSkillInfos = command.usedSkillInfos;
    return hit;
}

} // namespace

// A null command gives false, here and in IsSubAction.
bool ActionCommand::IsSkillAction(const AttackCommand* command) {
    return dynamic_cast<const SkillActionCommand*>(command) != nullptr;
}

bool ActionCommand::IsSubAction(const AttackCommand* command) {
    return dynamic_cast<const SubActionCommand*>(command) != nullptr;
}

std::shared_ptr<AttackCommand> SkillActionCommand::CreateAttackInfo(Ref<BattleActor> newDefender, int bodyPartIndex,
                                                                    int newHitIndex, int newSkillIndex) const {
    return HitOf(*this, newDefender, bodyPartIndex, newHitIndex, newSkillIndex);
}

HitType SkillActionCommand::GetHitType() const {
    return attacker.As<CharaActor>()->GetSkillHitType();
}

std::shared_ptr<AttackCommand> SubActionCommand::CreateAttackInfo(Ref<BattleActor> newDefender, int bodyPartIndex,
                                                                  int newHitIndex, int newSkillIndex) const {
    return HitOf(*this, newDefender, bodyPartIndex, newHitIndex, newSkillIndex);
}

HitType SubActionCommand::GetHitType() const {
    return attacker.As<CharaActor>()->GetSubActionHitType();
}

} // namespace drevan
