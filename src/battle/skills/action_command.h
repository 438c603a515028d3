#pragma once

#include "battle/commands/attack_command.h"

namespace drevan {

/// A command that runs skills at its hit timings. Both kinds report the type `Skill`; only the class tells them apart.
class ActionCommand : public AttackCommand {
public:
    using AttackCommand::AttackCommand;

    virtual bool IsUseActionCamera() const = 0;

    static bool IsSkillAction(const AttackCommand* command);
    static bool IsSubAction(const AttackCommand* command);
};

/// A unit's skill.
class SkillActionCommand : public ActionCommand {
public:
    SkillActionCommand() = default;
    SkillActionCommand(Ref<BattleActor> attacker, Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                       int skillIndex)
        : ActionCommand(attacker, defender, CommandType::Skill, bodyPartIndex, hitIndex, skillIndex) {}

    std::shared_ptr<AttackCommand> CreateAttackInfo(Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                                                    int skillIndex) const override;
    HitType GetHitType() const override;
    bool IsUseActionCamera() const override { return true; }
};

/// A unit's second special move, whose skills come from its sub-action record.
class SubActionCommand : public ActionCommand {
public:
    SubActionCommand() = default;
    SubActionCommand(Ref<BattleActor> attacker, Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                     int skillIndex)
        : ActionCommand(attacker, defender, CommandType::Skill, bodyPartIndex, hitIndex, skillIndex) {}

    std::shared_ptr<AttackCommand> CreateAttackInfo(Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                                                    int skillIndex) const override;
    HitType GetHitType() const override;
    bool IsUseActionCamera() const override { return true; }
};

} // namespace drevan
