#include "battle/conditions/battle_actor_condition.h"
#include "units/abilities/condition_param.h"
#include "units/params/boost_param_generator.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

/// Reckons support abilities with a unit's conditions, as a battle would at its start.
class ConditionSupportAbilityLink final : public SupportAbilityLink {
public:
    ParameterBoost Boost(const CharaParam& cp, const BoostParamGenerator::Abilities& supports) const override {
        // Out of battle there is no unit: the abilities apply with no caster and against nobody.
        BattleActorCondition condition;
        for (const auto& support : supports) {
            condition.AddSupportInfo(nullptr, support, false);
        }
        const auto bonus = [&](ConditionParam param, int64_t base) {
            return int(ToInt64(condition.GetValue(param, float(base))) - base);
        };
        return {.hpBonus = bonus(ConditionParam::Hp, cp.hp()),
                .atkBonus = bonus(ConditionParam::Atk, cp.atk()),
                .brdBonus = bonus(ConditionParam::Brd, cp.brd()),
                .apBonus = bonus(ConditionParam::Ap, cp.ap()),
                .defBonus = bonus(ConditionParam::Def, cp.def())};
    }
};

const SupportAbilityLink::Maker conditions{
    []() -> std::unique_ptr<SupportAbilityLink> { return std::make_unique<ConditionSupportAbilityLink>(); }};

} // namespace

} // namespace drevan
