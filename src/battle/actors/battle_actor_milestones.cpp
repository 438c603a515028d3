/*
 * Takes a snapshot of a unit's battle state and writes one back onto a unit.
 * MakeBattleActorMilestone gathers position, points, past skills, AI state, conditions and body
 * parts, and InitializeFromRestore puts them back in an order where later steps read what earlier
 * ones restored. SwapingMotionState uses the condition half of the same snapshot for a round trip
 * within one call, so that effects outlive the reset in its middle.
 */
#include "battle/actors/battle_actor.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_actor_milestone.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

std::shared_ptr<BattleActorMilestone> BattleActor::MakeBattleActorMilestone() {
    auto milestone = std::make_shared<BattleActorMilestone>();
    CharaStatus& status = *charaStatus();
    milestone->basePosType = BasePosType();
    milestone->posType = posType();
    milestone->hp = status.GetHp();
    milestone->sp = status.sp();
    milestone->bp = status.bp();
    milestone->skillUseCount = SkillUseCount();
    milestone->attachmentBreakIndex = attachmentBreakIndex;
    // BeforeSkillIDs drops null entries, so the saved list can be shorter than beforeSkills.
    if (!beforeSkills.empty()) {
        milestone->beforeSkillIds = BeforeSkillIDs();
    }
    if (ai) {
        milestone->ai = ai->GetAIMilestone();
    }
    milestone->charaBattleRecord = status.GetCharaBattleRecord();
    SaveBattleActorCondition(*milestone);
    StoreMilestoneBodyParts(*milestone);
    return milestone;
}

void BattleActor::SaveBattleActorCondition(BattleActorMilestone& milestone) const {
    milestone.skillActiveEffects = _condition->ExportActive(false);
    milestone.abilityActiveEffects = _condition->ExportActive(true);
    milestone.abilityConditionEffects = _condition->ExportCondition();
    milestone.awakingParams = _condition->ExportAwaking();
    milestone.weakPoints = charaStatus()->dispWeakFlg;
    milestone.awakeWeakPints = charaStatus()->dispAwakeWeakFlg;
}

// Keeps only current HP and BP, matched up later by index alone, so the order of bodyParts has to
// be the same when the snapshot is read back.
void BattleActor::StoreMilestoneBodyParts(BattleActorMilestone& milestone) const {
    milestone.bodyParts.clear();
    for (const BodyPart& part : bodyParts) {
        milestone.bodyParts.push_back({.hp = part.hp, .bp = part.bp});
    }
}

// Needs bodyParts filled beforehand, since the restore writes into existing parts and creates
// none.
void BattleActor::InitializeFromRestore(const BattleActorMilestone& milestone) {
    CharaStatus& status = *charaStatus();
    SetPosType(milestone.posType);
    status.hpNode.RestoreSetHp(milestone.hp);
    status.SetSp(milestone.sp);
    SetBp(milestone.bp);
    // The saved break index becomes the start index. InitAttachMentCount leaves it alone only when
    // called with restore set or with an empty ability list.
    startAttachmentIndex = milestone.attachmentBreakIndex;
    if (milestone.skillUseCount > 0) {
        // Adds to the count the unit already holds: 2 held and 3 saved make 5.
        SetSkillUseCount(SkillUseCount() + milestone.skillUseCount);
    }
    if (milestone.CheckBeforeSkillIDs()) {
        // Skills that the table no longer has are left out.
        Skills skills;
        for (const int id : milestone.beforeSkillIds) {
            if (auto skill = MasterData().GetSkillInfo(id)) {
                skills.push_back(std::move(skill));
            }
        }
        // Replaces the whole list, so it ends up empty if the table knows none of the saved ids.
        beforeSkills = std::move(skills);
    }
    if (ai && ai->Controller()) {
        ai->Controller()->Restore(milestone.ai);
    }
    RestoreBattleActorCondition(milestone);
    RestoreMilestoneBodyParts(milestone);
    RestoreCharaBattleRecorder(milestone);
    // isAwaking reads _condition, so this has to follow RestoreBattleActorCondition.
    SetAwakingMotionScript(isAwaking());
    if (status.isDeadDisp()) {
        InitializeVanished();
    }
    isRestore = true;
}

// Imports on top of whatever _condition holds; nothing is cleared first.
void BattleActor::RestoreBattleActorCondition(const BattleActorMilestone& milestone) {
    for (const std::string& text : milestone.skillActiveEffects) {
        _condition->ImportSkillActive(text);
    }
    for (const std::string& text : milestone.abilityActiveEffects) {
        _condition->ImportAbilityActive(text);
    }
    if (!milestone.awakingParams.empty()) {
        _condition->ImportAwakeSkill(milestone.awakingParams);
    }
    restoreMileStoneWeakpoints(milestone.weakPoints, milestone.awakeWeakPints);
}

void BattleActor::RestoreSwapingMotionBattleActorCondition(const BattleActorMilestone& milestone) {
    for (const std::string& text : milestone.skillActiveEffects) {
        _condition->ImportSwapingMotionSkillActive(text);
    }
    for (const std::string& text : milestone.abilityActiveEffects) {
        _condition->ImportSwapingMotionAbilityActive(text);
    }
    if (!milestone.awakingParams.empty()) {
        _condition->ImportSwapingMotionAwakeSkill(milestone.awakingParams);
    }
}

void BattleActor::RestoreMilestoneBodyParts(const BattleActorMilestone& milestone) {
    // A snapshot of a unit whose parts have changed since restores the parts that both know.
    const size_t count = std::min(bodyParts.size(), milestone.bodyParts.size());
    for (size_t index = 0; index < count; ++index) {
        bodyParts[index].SetHp(milestone.bodyParts[index].hp);
        bodyParts[index].SetBp(milestone.bodyParts[index].bp);
    }
}

void BattleActor::RestoreCharaBattleRecorder(const BattleActorMilestone& milestone) {
    charaStatus()->RestoreCharaBattleRecord(milestone.charaBattleRecord);
}

void BattleActor::InitializeVanished() {
    isVisible = false;
    SetMotionFlag(MotionIndex::Dead, true);
}

// The order matters: effects are exported before ResetActiveCondition wipes them, imported after
// it, and the triggers run last, on the refilled conditions. Only the condition fields of the
// local snapshot are filled, so HP, SP and the rest must not be restored from it.
void BattleActor::SwapingMotionState(bool isDisp) {
    // Marks the unit as restoring for the whole swap; the old value returns at the end, so the
    // swap leaves no trace in the flag.
    const bool wasRestore = std::exchange(isRestore, true);
    BattleActorMilestone saved;
    SaveBattleActorCondition(saved);
    Super::SwapingMotionState(isDisp);
    ResetActiveCondition();
    RestoreSwapingMotionBattleActorCondition(saved);
    OnTriggerAll();
    isRestore = wasRestore;
}

} // namespace drevan
