/*
 * Builds the records of an area fight and combines two supporters with their leader. A supporter
 * first takes in the abilities of its ward, placed ahead of its own; the leader then sums the
 * supporters' values, collects their abilities and adds the set bonuses that the members'
 * attributes form. Because the leader copies the supporters' abilities at that moment,
 * CreateSpecialEffectBonus has to run on them before ApplySupporters. The display boost and the
 * formation lookup work on the resulting ability list, so they come last.
 */
#include "units/params/area_fight_chara_param.h"

#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_master_data.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"
#include "units/params/boost_param_generator.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {
namespace {

using Abilities = CharaParamBase::Abilities;

void Append(Abilities& list, const Abilities& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Ids without a master row are skipped, so fewer abilities than ids may come out. The results go
// into the caller's bonus and list, which are not cleared here.
void ApplyAttachments(const MasterDataHolder& masters, const std::vector<int>& ids, ParameterBoost& bonus,
                      Abilities& abilities) {
    for (const int id : ids) {
        if (auto row = masters.GetAttachmentInfo(id)) {
            CharaParamBase::Apply(bonus, abilities, AttachmentData(std::move(row), masters));
        }
    }
}

} // namespace

// The new record is built from the unit's player info alone; boosts already worked out on the
// given unit are not carried over.
std::shared_ptr<AreaFightCharaParam> AreaFightCharaParam::CreateAreaFightCharaParam(const CharaParamBase& unit) {
    if (IsAreaFightLeader(unit)) {
        return std::make_shared<AreaFightLeaderParam>(unit.unitInfo);
    }
    return std::make_shared<AreaFightSupportParam>(unit.unitInfo);
}

void AreaFightCharaParam::ResetSpecialEffect() {
    specialEffectBonus = {};
    specialEffectAbilityInfos.clear();
}

void AreaFightSupportParam::ResetSpecialEffect() {
    // The ward's abilities sit at the front, and their count is the size of
    // specialEffectAbilityInfos, so this must run before the base call clears that list. With two
    // from the ward and three own, the first two go; a second reset finds a count of 0 and removes
    // nothing.
    abilityInfos.erase(abilityInfos.begin(), abilityInfos.begin() + std::ssize(specialEffectAbilityInfos));
    _hasSpecialEffect = false;
    AreaFightCharaParam::ResetSpecialEffect();
}

void AreaFightSupportParam::CreateSpecialEffectBonus(EventCategory category, int areaNo) {
    // Runs even when no target turns up below, so moving to an area without a ward bonus drops the
    // earlier one.
    ResetSpecialEffect();
    const auto target = InvasionHub().specialEffectData->GetSpecialEffectTarget(category, charaId(), areaNo);
    if (target && target->HasAddAbility()) {
        _hasSpecialEffect = true;
        ApplyAttachments(*Masters(), target->addAbilityIdList, specialEffectBonus, specialEffectAbilityInfos);
        // Has to be a front insertion, since ResetSpecialEffect erases from the front by count.
        abilityInfos.insert(abilityInfos.begin(), specialEffectAbilityInfos.begin(), specialEffectAbilityInfos.end());
    }
}

AreaFightSupportParam::AreaFightSupportParam(std::shared_ptr<PlayerUnitInfo> owned)
    : AreaFightSupportParam(std::move(owned), MasterDataHub().masterDataHolder) {}

AreaFightLeaderParam::AreaFightLeaderParam(std::shared_ptr<PlayerUnitInfo> owned,
                                           std::shared_ptr<const MasterDataHolder> masters,
                                           std::shared_ptr<const AreaFightMasterHolder> ranks)
    : _ranks(std::move(ranks)) {
    // Called in this constructor's body, where virtual calls resolve to this class's overrides of
    // GetAttachments and GetSkillIds. It also has to come before masterInfo is used on the next
    // line.
    Initialize(std::move(owned), std::move(masters));
    InitializeAreaFightInfo(*masterInfo);
}

AreaFightLeaderParam::AreaFightLeaderParam(std::shared_ptr<PlayerUnitInfo> owned)
    : AreaFightLeaderParam(std::move(owned), MasterDataHub().masterDataHolder, AreaFightHub().areaFightMasterHolder) {}

AreaFightLeaderParam::AreaFightLeaderParam(int masterUnitId)
    : AreaFightLeaderParam(PlayerUnitInfo::CreatePreviewUnit(masterUnitId, 1, MasterData())) {}

void AreaFightLeaderParam::InitializeAreaFightInfo(const MasterUnitInfo& unit) {
    using enum AreaFightParamInfo::ParamType;
    const AreaFightMasterHolder& ranks = *_ranks;
    _areaFightAttackSpeed.SetValue(ranks.GetValue(AttackSpeed, unit.areaFightAttackSpeedRank));
    _areaFightMoveSpeed.SetValue(ranks.GetValue(MoveSpeed, unit.areaFightMoveSpeedRank));
    _areaFightAttackRange.SetValue(ranks.GetValue(AttackRange, unit.areaFightAttackRangeRank));
    _areaFightSkillCharge.SetValue(ranks.GetValue(SkillGaugeCharge, unit.areaFightSkillChargeRank));
    _areaFightKnockbackPower.SetValue(ranks.GetValue(KnockbackPower, unit.areaFightKnockbackDistance));
    // Taken straight from the master row, while the other values are looked up in the rank table.
    _areaFightKnockbackHp.SetValue(unit.areaFightKnockbackHp);
}

void AreaFightLeaderParam::ApplySupportAbility() {
    dispBonus = BoostParamGenerator::CreateAreaFightSupportAbilityBoost(*this);
}

void AreaFightLeaderParam::ClearSupporters() {
    supportBoost = {};
    supportAbilityInfos.clear();
}

void AreaFightLeaderParam::ApplySupporters(const AreaFightSupporters& supporters) {
    CreateSupportBonus(supporters);
    CreateSetBonus(supporters);
    // Replaces the whole list, so nothing the leader had before remains. The order matters to
    // GetEnemyFormation, which takes the first formation: slot 0 comes before slot 1, and both
    // before the set bonuses.
    abilityInfos = supportAbilityInfos;
    Append(abilityInfos, setBonusAbilityInfos);
}

void AreaFightLeaderParam::CreateSupportBonus(const AreaFightSupporters& supporters) {
    supportAbilityInfos.clear();
    for (const auto& supporter : supporters) {
        // An empty slot adds nothing. Supporters with 1000 and 800 HP raise hpBonus by 1800, on
        // top of what supportBoost already held.
        if (supporter) {
            supportBoost = supportBoost + ParameterBoost{.hpBonus = int(supporter->hp()),
                                                         .atkBonus = supporter->atk(),
                                                         .defBonus = supporter->def()};
            Append(supportAbilityInfos, supporter->abilityInfos);
        }
    }
}

void AreaFightLeaderParam::CreateSetBonus(const AreaFightSupporters& supporters) {
    setBonusInfos = AreaFightSetBonusViewManager::Apply(this, &supporters, *_ranks);
    setBonusAbilityInfos.clear();
    for (const auto& bonus : setBonusInfos) {
        // The numeric part goes into the leader's attachmentBonus and not into supportBoost, so
        // the two sources stay apart.
        ApplyAttachments(*Masters(), bonus->abilityIds, attachmentBonus, setBonusAbilityInfos);
    }
}

std::vector<int> AreaFightLeaderParam::GetPossessFormations() const {
    std::vector<int> ids;
    // Ids follow the order of the abilities, and one granted twice is listed twice.
    for (const auto& ability : abilityInfos) {
        if (const auto* formation = ability->parameters.formationInfo()) {
            ids.push_back(formation->GetFormationId());
        }
    }
    return ids;
}

int AreaFightLeaderParam::GetEnemyFormation(int defaultFormationId) const {
    const std::vector<int> ids = GetPossessFormations();
    return ids.empty() ? defaultFormationId : ids.front();
}

AreaFightLeaderParam::SetBonuses AreaFightSetBonusViewManager::Apply(const CharaParamBase* leader,
                                                                     const AreaFightSupporters* supporters,
                                                                     const AreaFightMasterHolder& ranks) {
    AreaFightLeaderParam::SetBonuses result;
    if (IsApply(leader, supporters)) {
        ApplyAttribute(*leader, *supporters, ranks.GetAreaFightSetBonusLookup(AreaFight::SetBonus::ConditionType::Attr),
                       result);
    }
    return result;
}

bool AreaFightSetBonusViewManager::IsApply(const CharaParamBase* leader, const AreaFightSupporters* supporters) {
    // The supporter array has two slots at all times, so it isn't empty even when both are null,
    // and a leader without supporters is still tested against the bonuses.
    return leader && supporters && !supporters->empty();
}

void AreaFightSetBonusViewManager::ApplyAttribute(const CharaParamBase& leader, const AreaFightSupporters& supporters,
                                                  const AreaFightLeaderParam::SetBonuses& bonuses,
                                                  AreaFightLeaderParam::SetBonuses& result) {
    for (const auto& bonus : bonuses) {
        if (IsApplyAttribute(leader, supporters, *bonus)) {
            result.push_back(bonus);
        }
    }
}

bool AreaFightSetBonusViewManager::IsApplyAttribute(const CharaParamBase& leader, const AreaFightSupporters& supporters,
                                                    const AreaFightSetBonus& bonus) {
    // The % binds tighter than the shift, which keeps the shift below 32: attribute 3 gives 8, and
    // 33 would wrap round to 2.
    const auto bit = [](UnitAttribute attribute) { return 1u << unsigned(attribute) % 32; };
    const unsigned leaderBit = bit(leader.attribute());
    const unsigned mask = bonus.condition.GetAttribute();
    if ((mask & leaderBit) == 0) {
        return false;
    }
    const bool takesAny = bonus.condition.GetAttrCondition() == AreaFight::SetBonus::AttrCondition::Any;
    // Take a set of attributes 1 and 2, mask 6, a leader of 1 and supporters of 1 and 2. With Any,
    // both supporters match and the count is 3; otherwise only the leader's bit 2 is wanted and
    // the count is 2.
    const unsigned wanted = takesAny ? mask : leaderBit;
    // Starts at 1 for the leader, who has passed the mask test above.
    int count = 1;
    for (const auto& supporter : supporters) {
        // The whole && expression is the condition of the ?:, so a null slot adds 0 and its
        // attribute is never read.
        count += supporter && (wanted & bit(supporter->attribute())) != 0 ? 1 : 0;
    }
    // For an ordering comparison the argument order matters: persons goes first, the count second.
    return Vosk::CompType::ExecuteCompare(bonus.compType, bonus.persons, count);
}

} // namespace drevan
