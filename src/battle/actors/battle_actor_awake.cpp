/*
 * Moves a unit between its normal and its awake form and shows the change. OnChangeAwake goes by
 * the displayed form: entering queues a status effect, and leaving calls ReleaseAwake, which takes
 * back the attribute change and swaps the abilities. SwapAttachmentAbilities removes one set from
 * the units in the roster before it applies the other. On the second side the icons wait on
 * isWaitAwakeEffect until PlayAwakeEffect runs. The handling of a turn's end and the boss and type
 * change auras stand beside this.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/status_effect_info.h"
#include "battle/rules/base_model_height.h"
#include "engine/effects/lumo_instance.h"
#include "shell/shared_objects_battle_data.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

/// The status group of the awake form's loop, which its end deletes.
constexpr int kAwakeStatusGroup = 99999;

Ref<BattleUI> ScreenOf(const BattleActor& unit) {
    const Ref<BattleManager> battleManager = unit.battleManager();
    return battleManager ? battleManager->battleUI() : nullptr;
}

// Null for a unit of the first side as well as for a missing screen, so callers have to test the
// result.
Ref<EnemyPanel> EnemyPanelOf(const BattleActor& unit) {
    const Ref<BattleUI> ui = ScreenOf(unit);
    return ui && unit.side() == PlayerSide::Second ? ui->GetEnemyPanel(unit) : nullptr;
}

// A unit without awake data counts as unchanged.
bool AwakeAttributeDiffers(const CharaParam& param) {
    return param.awakeMasterInfo && param.awakeMasterInfo->attribute != param.attribute();
}

} // namespace

bool BattleActor::ApplyCheckMultiple(const AbilityInfo& info) {
    using Kind = AbilityInfo::Kind;
    return info.kind == Kind::Anti || info.kind == Kind::Support || info.kind == Kind::Guard;
}

void BattleActor::ApplyPossessionAbilitys() {
    ApplyOwnAbilities(charaParam->breakAbilityInfos, charaParam->breakSlotIDs, false);
}

void BattleActor::ApplyAwakeAbilitys() {
    ApplyOwnAbilities(charaParam->awakeAbilityInfos, charaParam->awakeAbilitySlotIDs, true);
}

// The caster is null and the source counts as a break ability, which gives type index 2, or 4 when
// awake. An ability without a slot entry gets -1. The triggers fire once, after the whole set has
// been handed to its targets.
void BattleActor::ApplyOwnAbilities(const Abilities& abilities, const std::map<int, int>& slotIDs, bool awake) {
    if (!hasRoster()) {
        return;
    }
    for (const auto& info : abilities) {
        // A row that the table lacks is left out.
        if (!info) {
            continue;
        }
        const auto slot = slotIDs.find(info->id);
        const int slotID = slot != slotIDs.end() ? slot->second : -1;
        for (const auto& target : charaManager().GetAbilityTargets(Ref<BattleActor>(this), info->range)) {
            target->ApplyAbility(nullptr, info, side(), slotID, charaParam->posType, true, awake, -1);
        }
    }
    OnTriggerAll();
}

// An ability is found by a number made of a base and its slot: with a base of 200, slot 3 releases
// 203. All actors are asked, because the range of an ability may have put it on other units. awake
// does not affect the choice of list unless breakAbility is set.
void BattleActor::RemovePossessionAbility(bool awake, bool breakAbility) {
    if (!hasRoster()) {
        return;
    }
    const std::vector<int>& slots = !breakAbility ? charaParam->normalAbilitySlotIndex
                                    : awake       ? charaParam->awakeAbilityIndex
                                                  : charaParam->abilityIndex;
    const int base = GetUnitIntData(awake, breakAbility);
    for (const int slot : slots) {
        for (const Ref<BattleActor>& unit : charaManager().GetActors()) {
            if (unit) {
                unit->ReleaseAbility(base + slot);
            }
        }
    }
}

void BattleActor::ReleaseAbility(int uniqueID) {
    _condition->Release(uniqueID);
}

void BattleActor::SwapAttachmentAbilities(bool toAwake) {
    if (!UseAttachment) {
        return;
    }
    if (_battleManager) {
        _battleManager->RefreshAttachment(Ref<BattleActor>(this));
    }
    const bool conversion = charaParam->awakeAbilityConversionFlag;
    if (toAwake) {
        // Removal comes first. Without the conversion flag the same set goes back on, and the
        // other order would aim the removal at the abilities just applied.
        RemovePossessionAbility(false, true);
        conversion ? ApplyAwakeAbilitys() : ApplyPossessionAbilitys();
        InitAttachMentCount(conversion, false);
        // The icons of the second side change later, in PlayAwakeEffect; on the way back they
        // change at once.
        if (side() == PlayerSide::Second) {
            isWaitAwakeEffect = true;
        }
        return;
    }
    RemovePossessionAbility(true, true);
    ApplyPossessionAbilitys();
    InitAttachMentCount(false, false);
    if (const Ref<EnemyPanel> panel = EnemyPanelOf(*this)) {
        panel->InitAttachmentIcon(false, true, 0);
    }
}

void BattleActor::ReleaseAwake() {
    // The attribute animation and the weak point return are needed only when the awake form had
    // another attribute; the abilities are swapped either way.
    if (AwakeAttributeDiffers(*charaParam)) {
        if (const Ref<BattleUI> ui = ScreenOf(*this)) {
            if (side() == PlayerSide::Second) {
                if (const Ref<EnemyPanel> panel = ui->GetEnemyPanel(*this)) {
                    panel->TrgAttrChangeReleaseAnim();
                }
            } else if (const Ref<AttackButton> panel = ui->GetPlayerPanel(*this)) {
                panel->TrgAttrChangeReleaseAnim();
            }
        }
        TypeChangeWeakPointReturn(false);
    }
    SwapAttachmentAbilities(false);
}

void BattleActor::PlayAwakeEffect() {
    // Reading clears the flag, so the icons are set once per awakening however often this is
    // called.
    if (!std::exchange(isWaitAwakeEffect, false)) {
        return;
    }
    if (const Ref<EnemyPanel> panel = EnemyPanelOf(*this)) {
        panel->InitAttachmentIcon(charaParam->awakeAbilityConversionFlag, true, 0);
    }
}

void BattleActor::OnChangeAwake() {
    if (isAwakingDisp()) {
        statusEffectQueue.Enqueue(
            StatusEffectInfo::CreateStatusEffectInfo(ConditionKind::Awake, kAwakeStatusGroup, Ref<BattleActor>(this)));
        if (isFront()) {
            Sound().PlaySe(Kind() == UnitKind::Drevan ? SeId::SE_BAT_19 : SeId::SE_BAT_04);
        }
        return;
    }
    // Units off the front line skip the effect and the deletion, but ReleaseAwake still runs for
    // them.
    if (isFront()) {
        if (const auto manager = EffectManager::Existing()) {
            manager->CreateEffect(EffectNames::ReleaseAwakeEffect, root(), Vec3(0));
        }
        DeleteVFX(kAwakeStatusGroup);
    }
    ReleaseAwake();
}

void BattleActor::DeleteVFX(int group) {
    _condition->DeleteVFX(group);
}

void BattleActor::DeleteAllVFX() {
    _condition->DeleteAllVFX();
}

void BattleActor::ResetActiveCondition() {
    _condition->ResetActive();
}

void BattleActor::ClearInvationEffect() {
    _condition->ClearInvationEffect();
}

void BattleActor::OnEndTurn() {
    // Conditions finish their turn before the AI does, so the AI meets the state they leave.
    _condition->OnEndTurn(this);
    if (ai) {
        ai->OnEndTurn();
    }
}

void BattleActor::CreateBossAuraEffect() {
    const char* name = Kind() == UnitKind::Investigator ? EffectNames::RaidBossAuraHuman
                       : Kind() == UnitKind::Drevan     ? EffectNames::RaidBossAuraDrevan
                                                        : nullptr;
    const auto manager = EffectManager::Existing();
    if (!name || !manager || !transformWaist()) {
        return;
    }
    auto aura = manager->CreateEffect(name, effectRoot(), transformWaist()->position());
    if (!aura) {
        return;
    }
    // Without the height table the scale is 1, and a scale that close to 1 is not written to the
    // effect at all.
    const float scale = BattleDataHub().baseModelHeight
                            ? BattleDataHub().baseModelHeight->GetVFXScaleRaid(int(GetResourceInfo().height))
                            : 1.0f;
    if (!NearlyEqual(scale, 1.0f) && aura->lumo()) {
        aura->lumo()->AdditionalScale = Vec3(scale);
    }
    // StartSpecialAttack clears the effects that are not attached; this mark sets the aura apart
    // from them. The reference is kept so that DestroyBossAuraEffect can delete it.
    aura->isAttached = true;
    bossAuraEffect = std::move(aura);
}

void BattleActor::TypeChangeAuraEffect() {
    if (const auto manager = EffectManager::Existing()) {
        if (transformHead()) {
            manager->CreateStatusDisp(transformHead()->position(), ConditionKind::TypeCahge);
        }
        if (const Ref<SceneObject> waist = transformWaist()) {
            const auto effect =
                manager->CreateEffect(EffectNames::TypeChangeAura, waist, Vec3(0), RotationAbout(kUp, angles.y));
            // An attribute without an entry still gets the aura, just without a trigger.
            if (const auto trigger = dic_trigger_attr.find(ActorAttribute());
                effect && trigger != dic_trigger_attr.end()) {
                effect->KickTrigger(trigger->second);
            }
        }
    }
    Sound().PlaySe(SeId::SE_BAT_42);
}

} // namespace drevan
