/*
 * Stores the skill of a destroyed body part with its owner and aim, then runs it through
 * SkillManager outside the command queue.
 */
#include "battle/skills/dying_skill_command.h"

#include "battle/actors/battle_actor.h"
#include "battle/flow/battle_manager.h"
#include "battle/skills/skill_manager.h"
#include "units/skills/skill_info.h"

namespace drevan {

void DyingSkillCommand::SetInit(Ref<BattleActor> actor, Ref<BattleActor> defender, int partIndex,
                                std::shared_ptr<const SkillInfo> info) {
    _BodyPartIndex = partIndex;
    _PartOwner = defender;
    // Other targets, and a missing skill, leave the aim on the part's owner.
    const bool aimsAtEnemy =
        info && (info->target == SkillInfo::Target::Enemy || info->target == SkillInfo::Target::EnemyRoll);
    _Attacker = aimsAtEnemy ? actor : defender;
    _SkillInfo = std::move(info);
}

void DyingSkillCommand::SkillAction(BattleManager& battleManager) const {
    // The -1 aims at the body; the stored part index says which part acts.
    battleManager.skillManager()->Apply(_PartOwner, _Attacker, -1, _SkillInfo.get(), _BodyPartIndex);
    battleManager.isBodyPartSkill = false;
}

} // namespace drevan
