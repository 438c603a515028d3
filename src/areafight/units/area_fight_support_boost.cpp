/*
 * Works out how far a set of support abilities changes a leader's area-fight figures outside a
 * fight. It puts a copy of the leader into a temporary legion, adds the supports to that legion's
 * conditions, and reads each figure back through them. Only the differences are returned.
 */
#include "areafight/rules/legion.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/boost_param_generator.h"

namespace drevan {
namespace {

/// Out of the fight there is no side: the support abilities apply with no caster and against nobody, on a legion that
/// only previews them.
class LegionSupportAbilityLink final : public AreaFightSupportAbilityLink {
public:
    ParameterBoost Boost(const AreaFightLeaderParam& leader,
                         const BoostParamGenerator::Abilities& supports) const override {
        using Param = LegionConditionParam;
        // The legion wants shared ownership, while `leader` is only a const reference, hence the
        // copy.
        auto copy = std::make_shared<AreaFightLeaderParam>(leader);
        const auto legion = AreaFight::Legion::CreateOutgameLegion(copy, *leader.Masters());
        AreaFight::LegionCondition& store = legion->Conditions();
        for (const auto& support : supports) {
            store.AddSupportInfo(nullptr, support);
        }
        // Gives the change, not the new value: a base of 1000 that the conditions turn into 1150
        // yields 150, and an unchanged one yields 0.
        const auto bonus = [&](Param param, int64_t base, bool inversedMul = false) {
            return int(ToInt64(store.GetValue(param, float(base), AreaFight::ActorMask::Null, inversedMul)) - base);
        };
        // Attack speed alone asks for the inverse multiplication. A multi-attack number of 0
        // counts as one attack, so supports that bring it to 3 give a bonus of 2.
        return {.hpBonus = bonus(Param::Hp, leader.leaderHp()),
                .atkBonus = bonus(Param::Atk, leader.leaderAtk()),
                .defBonus = bonus(Param::Def, leader.leaderDef()),
                .atkSpeedBonus = bonus(Param::AttackSpeed, leader.areaFightAttackSpeed(), true),
                .moveSpeedBonus = bonus(Param::MoveSpeed, leader.areaFightMoveSpeed()),
                .rangeBonus = bonus(Param::AttackRange, leader.areaFightAttackRange()),
                .skillChargeBonus = bonus(Param::SkillCharge, leader.areaFightSkillCharge()),
                .knockbackHpBonus = bonus(Param::KnockbackHp, leader.areaFightKnockbackHp()),
                .multiAttackNumBonus = bonus(Param::MultiAttackNum, std::max(1, leader.areaFightMultiAttackNum()))};
    }
};

const AreaFightSupportAbilityLink::Maker supportAbilities{
    []() -> std::unique_ptr<AreaFightSupportAbilityLink> { return std::make_unique<LegionSupportAbilityLink>(); }};

} // namespace
} // namespace drevan
