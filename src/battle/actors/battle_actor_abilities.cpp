/*
 * Puts abilities and area effects on a unit and releases conditions again. ApplyAbility picks the
 * condition call that fits the ability's kind, marks the content it gets back with its source and
 * queues it where the kind is announced. A grouping ability goes through ApplyMultipleAbility to
 * ApplyIdAbilitys, which calls ApplyAbility on the targets of each listed ability; a converting
 * area effect enters the same path at ApplyIdAbilitys. The contents live in _condition, and these
 * methods decide what reaches it.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/scene/scene_object.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/weapons/weapon_param.h"

namespace drevan {
namespace {

/// Marks a new ability content with where it came from: the side, the slot and place of its source, and which kind
/// of source that was.
void MarkSource(BattleActorCondition::AbilityContent& content, PlayerSide side, int slotID, PartyPosType pos,
                bool breakAbility, bool awake, int parentAbilityID) {
    content.SetActorSide(side);
    content.SetAbilityIndex(slotID);
    content.SetBasePosType(pos);
    content.SetBodyPartIndex(0);
    // The four combinations give four numbers: 1 for neither flag, 2 for break, 3 for awake, 4 for
    // both.
    content.SetAbilityTypeIndex(1 + (breakAbility ? 1 : 0) + (awake ? 2 : 0));
    // With -1 the content keeps the parent it already had.
    if (parentAbilityID != -1) {
        content.ParentAbilityID = parentAbilityID;
    }
}

/// Buffs and sleeping abilities are announced when they take effect, the others when they are applied.
bool IsAnnounced(const AbilityInfo& info) {
    return !info.IsKind(AbilityInfo::Kind::Buff) && !info.IsKind(AbilityInfo::Kind::Sleep);
}

/// The kinds that a group of conditions stands for; any other kind stands for itself.
std::vector<ConditionKind> KindsOf(ConditionKind kind) {
    using enum ConditionKind;
    // BuffDeBuff repeats the lists of Buff and DeBuff, so a kind added to one of those has to be
    // added there too, or releasing both groups together would leave it behind.
    switch (kind) {
    case Buff: return {AttackUp, BreakUp, BreakDefUp, DefUp, NormBreakUp};
    case DeBuff: return {AttackDown, BreakDown, BreakDefDown, DefDown};
    case BuffDeBuff:
        return {AttackUp, BreakUp, BreakDefUp, DefUp, NormBreakUp, AttackDown, BreakDown, BreakDefDown, DefDown};
    case AllAbnormality: return {Bleed, Paralysed, Confused, Weakening, NewParalysed};
    default: return {kind};
    }
}

} // namespace

void BattleActor::OnTrigger(AbilityTriggerKind triggerType, const std::vector<int>& param) {
    _condition->OnTrigger(triggerType, param);
}

// A missing ability, a kind outside the switch and a condition call that yields no content all end
// quietly, with nothing marked or queued.
void BattleActor::ApplyAbility(Ref<BattleActor> caster, const std::shared_ptr<const AbilityInfo>& abilityInfo,
                               PlayerSide itsSide, int slotID, PartyPosType pos, bool breakAbility, bool awake,
                               int parentAbilityID) {
    if (!abilityInfo) {
        return;
    }
    using Kind = AbilityInfo::Kind;
    BattleActorCondition::Ability content;
    switch (abilityInfo->kind) {
    case Kind::Buff: content = _condition->AddConditionInfo(caster, abilityInfo, 0, false, false, 1.0f); break;
    case Kind::Anti: content = _condition->AddAntiInfo(caster, abilityInfo, -1, false); break;
    case Kind::Support: content = _condition->AddSupportInfo(caster, abilityInfo, false); break;
    case Kind::Guard: content = _condition->AddGuardInfo(caster, abilityInfo, false); break;
    case Kind::Sleep: content = _condition->AddSleepContent(caster, abilityInfo, false); break;
    // Returns at once because the members of the group are marked and queued by their own
    // ApplyAbility calls. They do not get the awake argument: ApplyIdAbilitys asks isAwaking() of
    // this unit instead. Their parent is the id of the group.
    case Kind::Multiple: ApplyMultipleAbility(caster, *abilityInfo, itsSide, slotID, pos, breakAbility); return;
    default: return;
    }
    if (!content) {
        return;
    }
    MarkSource(*content, itsSide, slotID, pos, breakAbility, awake, parentAbilityID);
    if (IsAnnounced(*abilityInfo)) {
        _condition->AddContentPlayList(content);
    }
}

void BattleActor::ApplyMultipleAbility(Ref<BattleActor> caster, const AbilityInfo& abilityInfo, PlayerSide itsSide,
                                       int slotID, PartyPosType pos, bool breakAbility) {
    if (const AbilityInfo::MultipleInfo* multiple = abilityInfo.parameters.multipleInfo()) {
        const auto& ids = multiple->getIds();
        ApplyIdAbilitys(caster, {ids.begin(), ids.end()}, itsSide, abilityInfo.special, slotID, pos, breakAbility,
                        abilityInfo.id);
    }
}

// Takes no caster and does not choose a store by kind; the kind matters only for the announcement
// afterwards.
void BattleActor::ApplyInvationAbility(const std::shared_ptr<const AbilityInfo>& abilityInfo, PlayerSide itsSide,
                                       int slotID, PartyPosType pos, bool breakAbility, bool awake,
                                       int parentAbilityID) {
    if (!abilityInfo) {
        return;
    }
    const auto content = _condition->AddInvationEffectInfo(abilityInfo, false);
    if (!content) {
        return;
    }
    MarkSource(*content, itsSide, slotID, pos, breakAbility, awake, parentAbilityID);
    if (IsAnnounced(*abilityInfo)) {
        _condition->AddContentPlayList(content);
    }
}

// Targets are looked up from this unit with the range of the listed ability, so the members of one
// group can reach different units. The caster is merely passed along and is null for area effects.
void BattleActor::ApplyIdAbilitys(Ref<BattleActor> caster, const std::vector<int>& abilityIDs, PlayerSide itsSide,
                                  bool isSpecial, int slotID, PartyPosType pos, bool breakAbility,
                                  int parentAbilityID) {
    if (!hasRoster()) {
        return;
    }
    using Kind = AbilityInfo::Kind;
    for (const int id : abilityIDs) {
        if (id == -1 || id == 0) {
            continue;
        }
        // Only these kinds are grouped, so a group never reaches another group.
        const auto info = MasterData().GetAbilityInfo(id);
        if (!info || (info->kind != Kind::Anti && info->kind != Kind::Support && info->kind != Kind::Guard)) {
            continue;
        }
        // Set before the target loop, so every target receives the ability with the flag of the
        // group.
        info->special = isSpecial;
        for (const auto& target : charaManager().GetAbilityTargets(Ref<BattleActor>(this), info->range)) {
            target->ApplyAbility(caster, info, itsSide, slotID, pos, breakAbility, isAwaking(), parentAbilityID);
        }
    }
}

// Two tests have to pass: the unit's side, then its traits. Players and Enemies are relative to
// the owner of the area. With isPlayerAreaInfo false the owner is Second, so Target::Players
// rejects a unit of First and Target::Enemies lets it through.
bool BattleActor::IsApplyPvPAreaEffect(const PvPAreaEffectInfo& info, bool isPlayerAreaInfo) const {
    using Target = PvPAreaEffectInfo::Target;
    const PlayerSide owner = isPlayerAreaInfo ? PlayerSide::First : PlayerSide::Second;
    switch (info.EffectTarget()) {
    case Target::All: break;
    case Target::Players:
        if (side() != owner) {
            return false;
        }
        break;
    case Target::Enemies:
        if (side() == owner) {
            return false;
        }
        break;
    default: return false;
    }
    // What the ids mean depends on the condition chosen below. An empty list matches no unit,
    // except under Condition::All, which does not look at it.
    const std::vector<int> ids = info.Ids();
    const auto holds = [&ids](int value) { return std::ranges::find(ids, value) != ids.end(); };
    using Condition = PvPAreaEffectInfo::Condition;
    switch (info.EffectCondition()) {
    case Condition::All: return true;
    case Condition::CharacterGroup: return holds(CharacterGroup());
    case Condition::Attribute: return holds(int(ActorAttribute()));
    case Condition::Breed: return holds(int(Kind()));
    case Condition::Group:
        return std::ranges::any_of(charaParam->affiliations(), [&](Affiliation group) { return holds(int(group)); });
    case Condition::Gender: return holds(int(charaParam->gender()));
    case Condition::WeaponAttribute:
        // Runs over the ids instead of searching for the weapon's value, since GetWeaponAttr has
        // to judge each id against that value.
        return std::ranges::any_of(
            ids, [&](int target) { return MasterData().GetWeaponAttr(target, int(charaParam->weapon.attrib())); });
    default: return false;
    }
}

void BattleActor::ApplyPvPAreaEffect(const std::shared_ptr<const PvPAreaEffectInfo>& info, bool isPlayerAreaInfo,
                                     int initParam) {
    if (!info || !IsApplyPvPAreaEffect(*info, isPlayerAreaInfo)) {
        return;
    }
    // A converting effect is not stored as an area effect; its abilities go on like those of a
    // group, with no caster and with -1 for slot and parent. The return stands outside the inner
    // test, so a converting effect without its parameters does nothing.
    if (info->effect_kind == PvPAreaEffectInfo::Kind::AbilityConvert) {
        if (const auto* convert = info->effect_param.abilityConvert()) {
            ApplyIdAbilitys(nullptr, convert->abilityIDs, isPlayerAreaInfo ? PlayerSide::First : PlayerSide::Second,
                            false, -1, PartyPosType::Max, false, -1);
        }
        return;
    }
    _condition->AddPvPAreaEffectInfo(info, isPlayerAreaInfo, initParam);
}

void BattleActor::Release(ConditionKind kind) {
    // Releasing Buff makes five calls, one for each kind it stands for; releasing Bleed makes one.
    for (const ConditionKind each : KindsOf(kind)) {
        _condition->Release(each);
    }
}

void BattleActor::ResetCondition(bool isAwake) {
    _condition->Reset(isAwake);
}

void BattleActor::CreateAuraEffect() {
    const char* name = Kind() == UnitKind::Investigator ? "eff_bt_sa_hum01_01"
                       : Kind() == UnitKind::Drevan     ? "eff_bt_sa_dvn01_01"
                                                        : "";
    if (const auto manager = EffectManager::Existing(); manager && *name) {
        manager->CreateEffect(name, effectRoot(), Vec3(position.x, 0, position.z), RotationAbout(kUp, angles.y));
    }
    // Played whether or not an aura could be created.
    Sound().PlaySe(SeId::SE_BAT_44);
}

void BattleActor::DestroyBossAuraEffect() {
    // The member is emptied before the manager is asked for, so a second call finds nothing, and a
    // missing manager leaves no old reference behind.
    if (const auto aura = std::exchange(bossAuraEffect, nullptr)) {
        if (const auto manager = EffectManager::Existing()) {
            manager->Delete(aura);
        }
    }
}

} // namespace drevan
