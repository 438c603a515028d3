/*
 * Turns a unit's or a legion's abilities into a `ParameterBoost` for display. Abilities are first
 * flattened into single parts, the parts that are not `Support` are dropped, and the rest go to
 * the registered link, which does the arithmetic. With no link registered the boost is empty.
 */
#include "units/params/boost_param_generator.h"

#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"

namespace drevan {

void BoostParamGenerator::DivideAbilityMinimumUnits(Abilities& minimumUnits, const Abilities& possess) {
    for (const auto& ability : possess) {
        DivideAbilityMinimumUnits(minimumUnits, ability);
    }
}

// Recurses until an ability has no group, so groups must not lead back to themselves. For a group
// with ids 5, 0 and 7, the parts of 5 and then those of 7 are appended.
void BoostParamGenerator::DivideAbilityMinimumUnits(Abilities& minimumUnits,
                                                    const std::shared_ptr<const AbilityInfo>& possess) {
    if (!possess) {
        return;
    }
    const auto* group = possess->parameters.multipleInfo();
    if (!group) {
        minimumUnits.push_back(possess);
        return;
    }
    for (const int id : group->ids) {
        if (id > 0) {
            DivideAbilityMinimumUnits(minimumUnits, MasterData().GetAbilityInfo(id));
        }
    }
}

BoostParamGenerator::Abilities BoostParamGenerator::SupportAbilities(const Abilities& possess) {
    Abilities parts;
    DivideAbilityMinimumUnits(parts, possess);
    // `part` needs no null test, because the division never appends a null.
    std::erase_if(parts, [](const auto& part) { return !part->IsKind(AbilityInfo::Kind::Support); });
    return parts;
}

ParameterBoost BoostParamGenerator::CreateSupportAbilityBoost(const CharaParam& cp) {
    const SupportAbilityLink* conditions = SupportAbilityLink::Get();
    return conditions ? conditions->Boost(cp, SupportAbilities(cp.abilityInfos)) : ParameterBoost{};
}

ParameterBoost BoostParamGenerator::CreateAreaFightSupportAbilityBoost(const AreaFightLeaderParam& leader) {
    const AreaFightSupportAbilityLink* conditions = AreaFightSupportAbilityLink::Get();
    if (!conditions) {
        return {};
    }
    Abilities supports = SupportAbilities(leader.supportAbilityInfos);
    const Abilities fromSets = SupportAbilities(leader.setBonusAbilityInfos);
    // Duplicates stay: an ability from both sources is passed on twice.
    supports.insert(supports.end(), fromSets.begin(), fromSets.end());
    return conditions->Boost(leader, supports);
}

} // namespace drevan
