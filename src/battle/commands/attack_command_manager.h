#pragma once

#include "battle/commands/attack_command.h"
#include "battle/flow/battle_state.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

class BattleManager;

/// Issues the commands of a battle and settles each at once, starts them in issue order from the units' queues, and
/// shows a settled hit when its attacker's motion reaches the hit frame. Shifts and leaves are carried out here too.
class AttackCommandManager {
public:
    NESTED_ENUM(CommandResult, NotYet, Done, ExecSkill);

    /// Told of every command that has a defender, as it is issued. The developer tools' battle log registers one with
    /// a constant in its own source file; a build without them has none.
    struct Watcher {
        using Watch = void (*)(const BattleActor& attacker, const BattleActor& defender, const AttackCommand& command);
        explicit Watcher(Watch watch);
    };

    explicit AttackCommandManager(Ref<BattleManager> battleManager) : battleManager(battleManager) {}

    /// The attacker of the last attack or skill whose damage was applied.
    Ref<BattleActor> lastAttacker() const { return _lastAttacker; }

    /// Makes a command and issues it. An attack whose first motion has no hit frame becomes `AttackNoHit`.
    std::shared_ptr<AttackCommand> InvokeAttackCommand(Ref<BattleActor> attacker, Ref<BattleActor> defender,
                                                       int bodyPartIndex, AttackCommand::CommandType type);
    /// Settles a normal attack and queues the command on its attacker; other kinds are queued unsettled.
    std::shared_ptr<AttackCommand> InvokeAttackCommand(std::shared_ptr<AttackCommand> ac);
    /// Queues the attacker's skill with its current skills.
    std::shared_ptr<AttackCommand> InvokeExecSkill(Ref<BattleActor> attacker, Ref<BattleActor> defender,
                                                   int bodyPartIndex);
    /// Queues the attacker's sub-action.
    std::shared_ptr<AttackCommand> InvokeSubAction(Ref<BattleActor> attacker, Ref<BattleActor> defender);

    /// Settles a command: damage, kills, breaks, chain, SP and the abilities they trigger.
    void ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk);
    void ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk, SkillParam::VariationType type,
                              float damageHpRate, float damageBpRate);
    void ProcessAttackCommand(AttackCommand& ac, float baseAtk, float baseBrk, SkillParam::VariationType type,
                              SkillParam::FixedType fixedType, float damageHpRate, float damageBpRate);
    /// Whether the command counts for the chain.
    static bool IsAddChainCombo(const AttackCommand& ac, float baseAtk);

    /// Starts the commands that are due; answers the battle state to go to.
    BattleState UpdateAttackCommandQueue();
    CommandResult KickAttackCommand(AttackCommand& ac);
    /// Every unit is idle.
    bool IsCalm() const;
    bool IsNothingCommand() const;
    /// Empties every unit's queue.
    void ClearCommand();

    /// Brings the unit behind a dead front unit forward.
    void InvokeShiftDash(Ref<BattleActor> frontChara, bool isBlowOffDead, bool isSkill);
    /// An ordered shift of the acting side; the last two arguments are not used.
    void InvokeExchangeChara(PartyPosType changeTargetPosType, PartyPosType defenderPosType, int defenderBodyPartIndex);
    /// Carries out a started shift.
    void ExchangeChara(AttackCommand& ac);

    /// Shows a settled hit.
    void AttackChara(AttackCommand& ac);
    /// Shows a sub-action's hit as a small one: its effect and sound, and the defender's reaction.
    void SubActionChara(AttackCommand& ac);
    /// Whether the attack sequences have just ended: some unit was in one at the last call, and none is now.
    bool UpdateIsAttackSequence();
    /// Tells the camera that the attacker's hit landed.
    void OnAttackImpact(AttackCommand& ac);
    /// Moves the player's aim on when the aimed enemy or part has died.
    void ChangeTargetEnemy(Ref<BattleActor> defender);

    /// Shows whether the unit has SP enough for its skill, on its HUD slot or enemy plate at that place.
    static void RefreshSpIndicator(BattleManager& battleManager, Ref<BattleActor> unit, PartyPosType posType);

    Ref<BattleManager> battleManager;

private:
    /// Takes a settled hit's damage from the defender's logical HP and break gauge.
    void ApplyDamage(AttackCommand& ac, DamageResult& result);
    /// The presentation of a shown hit by its outcome.
    struct Presentation;
    void ShowBreak(AttackCommand& ac, Presentation& shown);
    void ShowKill(AttackCommand& ac);
    void ShowEffects(AttackCommand& ac, const Presentation& shown);
    void ShowNumbers(AttackCommand& ac, bool isDamageBp);

    Ref<BattleActor> _lastAttacker;
    bool _isAttackSequence = false;
};

} // namespace drevan
