#include "units/params/boost_param_generator.h"

#include "battle/conditions/battle_actor_condition.h"
#include "units/abilities/ability_info.h"
#include "units/abilities/condition_param.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

void BoostParamGenerator::DivideAbilityMinimumUnits(Abilities& minimumUnits, const Abilities& possess) {
    for (const auto& ability : possess) {
        DivideAbilityMinimumUnits(minimumUnits, ability);
    }
}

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
    std::erase_if(parts, [](const auto& part) { return !part->IsKind(AbilityInfo::Kind::Support); });
    return parts;
}

ParameterBoost BoostParamGenerator::CreateSupportAbilityBoost(const CharaParam& cp) {
    // Out of battle there is no unit: the abilities apply with no caster and against nobody.
    BattleActorCondition condition;
    for (const auto& support : SupportAbilities(cp.abilityInfos)) {
        condition.AddSupportInfo(nullptr, support, false);
    }
    const auto valueOf = [&](ConditionParam param, float base) { return condition.GetValue(param, base); };
    const auto bonus = [&](ConditionParam param, int64_t base) {
        return int(ToInt64(valueOf(param, float(base))) - base);
    };
    return {.hpBonus = bonus(ConditionParam::Hp, cp.hp()),
            .atkBonus = bonus(ConditionParam::Atk, cp.atk()),
            .brdBonus = bonus(ConditionParam::Brd, cp.brd()),
            .apBonus = bonus(ConditionParam::Ap, cp.ap()),
            .defBonus = bonus(ConditionParam::Def, cp.def())};
}

} // namespace drevan
