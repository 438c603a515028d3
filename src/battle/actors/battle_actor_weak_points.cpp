/*
 * Tracks which weak points of a unit have been shown, switches the abilities of its breakable
 * attachments on and off, and applies skills and awakening. dispWeakFlg runs parallel to
 * charaParam->weak, index for index. attachmentBreakIndex marks the next attachment to break and,
 * together with GetUnitIntData, gives the id by which the units on the field find the conditions
 * to switch. Screen effects are skipped when there is no battle screen, while the stored state is
 * still updated.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_contents.h"
#include "battle/conditions/condition_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using WeakType = EnemyUnitInfo::WeakType;

Ref<BattleUI> BattleScreen(const BattleActor& unit) {
    const Ref<BattleManager> battleManager = unit.battleManager();
    return battleManager ? battleManager->battleUI() : nullptr;
}

// The list may be shorter than the weak points; missing entries count as not shown.
void SetFlag(std::vector<bool>& flags, size_t index, bool value) {
    if (flags.size() <= index) {
        flags.resize(index + 1, false);
    }
    flags[index] = value;
}

} // namespace

void BattleActor::weakPointApply(ConditionKind kind) {
    const std::vector<EnemyUnitInfo::Weak>& weak = charaParam->weak;
    std::vector<bool>& shown = charaStatus()->dispWeakFlg;
    for (size_t i = 0; i < weak.size(); ++i) {
        if (weak[i].type != WeakType::Condition || weak[i].point != int(kind)) {
            continue;
        }
        // The effect is played only the first time, but the flag is set even without a screen.
        if (!(i < shown.size() && shown[i])) {
            if (const Ref<BattleUI> ui = BattleScreen(*this)) {
                ui->CreateEffectWeakpoint(*this, EnemyUnitInfo::Weak{WeakType::Condition, int(kind)});
            }
        }
        SetFlag(shown, i, true);
    }
}

void BattleActor::TypeChangeWeakPointReturn(bool is_awaking) {
    if (const Ref<BattleUI> ui = BattleScreen(*this)) {
        ui->TypeChangeWeakPointReturn(*this, is_awaking);
    }
}

void BattleActor::restoreMileStoneWeakpoints(const std::vector<bool>& points, const std::vector<bool>& awake_points) {
    const std::vector<EnemyUnitInfo::Weak>& weak = charaParam->weak;
    CharaStatus& status = *charaStatus();
    const Ref<BattleUI> ui = BattleScreen(*this);
    const bool awake = isAwaking();
    for (size_t i = 0; i < points.size() && i < weak.size(); ++i) {
        if (points[i] && ui) {
            const bool sameAttribute =
                charaParam->awakeMasterInfo && charaParam->awakeMasterInfo->attribute == charaParam->attribute();
            // For an awakened unit whose attribute changes, an attribute weak point of 0 is
            // skipped here: the second loop shows it if awake_points says so.
            if (weak[i].type != WeakType::Attribute || !awake || weak[i].point != 0 || sameAttribute) {
                ui->CreateEffectWeakpoint(*this, weak[i]);
            }
        }
        SetFlag(status.dispWeakFlg, i, points[i]);
    }
    for (size_t i = 0; i < awake_points.size(); ++i) {
        if (awake && awake_points[i] && i < weak.size() && weak[i].type == WeakType::Attribute && weak[i].point == 0 &&
            ui) {
            ui->CreateEffectWeakpoint(*this, weak[i]);
        }
        // Unlike dispWeakFlg, this list is not grown, so entries past its end are dropped.
        if (i < status.dispAwakeWeakFlg.size()) {
            status.dispAwakeWeakFlg[i] = awake_points[i];
        }
    }
}

int BattleActor::GetUnitIntData(bool awake, bool breakAbility) const {
    // Gives 1 for normal, 2 for break, 3 for awakened and 4 for awakened break abilities.
    const int typeIndex = 1 + (breakAbility ? 1 : 0) + (awake ? 2 : 0);
    // The unit's own abilities carry its starting place, so the id holds after a shift.
    return AbilityInfo::getSideBit(side()) + AbilityInfo::getPosBit(BasePosType()) + AbilityInfo::getPartsBit(0) +
           AbilityInfo::getAbilityTypeBit(typeIndex);
}

int BattleActor::GetAttachmentNowSlotID() const {
    const size_t at = size_t(attachmentBreakIndex);
    // An index outside the list, as it can be after the last break, gives 0.
    return attachmentBreakIndex >= 0 && at < attachmentIndexList.size() ? attachmentIndexList[at] : 0;
}

void BattleActor::BreakAttachment() {
    if (!UseAttachment || attachmentBreakIndex == attachmentCountMax) {
        return;
    }
    // The id must be taken before the index moves on, since it names the slot that breaks now.
    // With the index at 0, the first slot in the list goes inactive and the index becomes 1.
    const int id = GetUnitIntData(isAwaking(), true) + GetAttachmentNowSlotID();
    for (const Ref<BattleActor>& unit : charaManager().GetActors()) {
        if (unit) {
            unit->ChangeConditionIsActive(id, false, true);
        }
    }
    attachmentBreakIndex = std::max(std::min(attachmentBreakIndex + 1, attachmentCountMax), 0);
}

void BattleActor::ResurrectionAttachment(bool animFlag) {
    if (!UseAttachment) {
        return;
    }
    // The reverse order of BreakAttachment: stepping back from 1 to 0 first makes the id name the
    // slot that broke last.
    attachmentBreakIndex = std::max(std::min(attachmentBreakIndex - 1, attachmentCountMax), 0);
    const int id = GetUnitIntData(isAwaking(), true) + GetAttachmentNowSlotID();
    for (const Ref<BattleActor>& unit : charaManager().GetActors()) {
        if (unit) {
            unit->ChangeConditionIsActive(id, true, animFlag);
        }
    }
}

// Moves the index alone, within 0 to attachmentCountMax, and leaves the conditions untouched.
void BattleActor::UpdateAttachmentIndex(bool isBreak) {
    attachmentBreakIndex = Clamp(attachmentBreakIndex + (isBreak ? 1 : -1), 0, attachmentCountMax);
}

void BattleActor::ChangeConditionIsActive(int uniqueID, bool isActive, bool animFlag) {
    battleActorCondition().ChangeAbilityIsActive(isActive, uniqueID, animFlag);
    // The triggers are sent again with the present values, so that an ability just switched on can
    // react to them.
    OnTriggerAll();
}

void BattleActor::OnTriggerAll() {
    const int turn = _battleManager ? _battleManager->BattleGameStatus()->turn : 0;
    const int sp = charaStatus()->sp();
    // Cut off, not rounded: a ratio of 0.456 gives 45.
    const int ratio = int(std::trunc(charaStatus()->GetHpRatio() * 100));
    OnTrigger(AbilityTriggerKind::StartUp, {turn});
    OnTrigger(AbilityTriggerKind::SkillCount, {SkillUseCount()});
    OnTrigger(AbilityTriggerKind::SkillCharge, {sp, sp});
    OnTrigger(AbilityTriggerKind::TurnPassing, {turn});
    OnTrigger(AbilityTriggerKind::TypeMatch, {turn});
    OnTrigger(AbilityTriggerKind::Pinch, {ratio, ratio});
    OnTrigger(AbilityTriggerKind::HpRatio, {ratio, ratio});
}

void BattleActor::ApplySkill(const std::shared_ptr<const SkillInfo>& skillInfo, Ref<BattleActor> attacker) {
    int conditionId = -1;
    switch (skillInfo->kind) {
    case SkillInfo::Kind::BuffAttack: conditionId = skillInfo->parameters.buffAttack()->buffID; break;
    case SkillInfo::Kind::Buff: conditionId = skillInfo->parameters.buff()->buffID; break;
    // Awakening needs no condition row and goes straight to the condition object.
    case SkillInfo::Kind::Awakening: battleActorCondition().AddAwakeSkillInfo(skillInfo, 0); return;
    default: return;
    }
    const auto info = MasterDataHub().masterDataHolder->Part<BattleMasterTables>().GetConditionInfo(conditionId);
    // An id that the tables lack adds nothing, and no weak point, sound or statistic follows.
    if (!info) {
        return;
    }
    auto content = std::make_shared<BattleActorCondition::SkillContent>(skillInfo, 0, attacker.get(), info->kind);
    battleActorCondition().AddSkillInfo(content, false);
    weakPointApply(info->kind);
    ConditionInfo::SoundSe(info->kind);
    // Counted only when the first side puts a condition on the second.
    if (attacker && attacker->IsFirstSide() && side() == PlayerSide::Second && _battleManager) {
        _battleManager->statisticsData().AddConditionCount(info->kind, 1);
    }
}

void BattleActor::ApplyAwake() {
    // Without an awakened master row the attribute counts as unchanged. The attachment abilities
    // are swapped in either case.
    const bool attributeChanges =
        charaParam->awakeMasterInfo && charaParam->awakeMasterInfo->attribute != charaParam->attribute();
    if (attributeChanges) {
        if (const Ref<BattleUI> ui = BattleScreen(*this)) {
            if (side() == PlayerSide::Second) {
                if (const Ref<EnemyPanel> panel = ui->GetEnemyPanel(*this)) {
                    panel->TrgAttrChangeAnim();
                }
            } else if (const Ref<AttackButton> panel = ui->GetPlayerPanel(*this)) {
                panel->TrgAttrChangeAnim();
            }
        }
        TypeChangeWeakPointReturn(true);
    }
    SwapAttachmentAbilities(true);
}

} // namespace drevan
