/*
 * Fills a unit's body parts and attachment list from its parameters, and refills the BP of broken
 * parts.
 */
#include "battle/actors/battle_actor.h"
#include "battle/presentation/models/weapon.h"
#include "units/params/chara_param.h"

namespace drevan {

void BattleActor::InitializeBodyParts() {
    bodyParts.clear();
    // Checked after the clear, so a unit of the first side ends with no parts, not with old ones.
    if (side() == PlayerSide::First) {
        return;
    }
    for (const EnemyUnitInfo::BodyPartInfo& info : charaParam->bodyPartInfos) {
        BodyPart& part = bodyParts.emplace_back();
        part.bodyPartInfo = info;
        part.transform = SearchTransform(info.transformName);
        // Parts not found on the body are looked for on the first weapon; the transform can still
        // be null afterwards.
        if (!part.transform && weapon1()) {
            part.transform = SearchWeapon1Transform(info.transformName);
        }
        part.hpMax = part.hp = part.hpDisp = info.hp();
        part.bpMax = part.bp = part.bpDisp = info.brd();
        part.atk = info.atk();
        part.brk = info.brk();
        part.deadSkillIds = info.deadSkillIds();
    }
}

void BattleActor::RecoverBpBodyParts() {
    for (BodyPart& part : bodyParts) {
        // Parts that still have BP keep what they have.
        if (part.isBreak()) {
            part.RecoverBp(1.0f);
        }
    }
}

void BattleActor::InitAttachMentCount(bool awake, bool restore) {
    const std::vector<int>& list = awake ? charaParam->awakeAbilityIndex : charaParam->abilityIndex;
    attachmentBreakIndex = 0;
    attachmentCountMax = int(list.size());
    attachmentIndexList = list;
    UseAttachment = !list.empty();
    // On a restore the start index stays, because InitializeFromRestore sets it from the snapshot.
    if (UseAttachment && !restore) {
        startAttachmentIndex = awake ? charaParam->awakeAbilityStartIndex : 0;
    }
}

} // namespace drevan
