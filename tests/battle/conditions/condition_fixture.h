#pragma once

#include "battle/conditions/ability_content.h"
#include "battle/rules/battle_master_tables.h"
#include "engine/core/json.h"
#include "support/master_data_fixture.h"
#include "units/skills/skill_info.h"

#include <fmt/format.h>

namespace drevan {

/// Puts master rows of conditions, skills and abilities made up for one test.
struct ConditionRows {
    using Condition = BattleActorCondition;

    /// A condition row; `calc` 1 adds, 2 multiplies.
    static std::shared_ptr<const ConditionInfo> PutCondition(int id, ConditionKind kind, int group, int calc,
                                                             float amount, int cap = 0) {
        ConditionInfo row;
        row.id = id;
        row.kind = kind;
        row.group = group;
        row.calcType = BaseInfo::CalcType(calc);
        row.amount = amount;
        row.cap = cap;
        return MasterData().Part<BattleMasterTables>().conditionInfos.Put(row);
    }

    /// A `Buff` skill that puts the condition on for that many turns.
    static std::shared_ptr<const SkillInfo> PutBuffSkill(int id, int conditionId, int turns) {
        auto row = FromJson<SkillInfo>(
            fmt::format(R"({{"id": {}, "kind": 7, "paramArgs": ["{}", "100", "{}"]}})", id, conditionId, turns));
        row.Initialize();
        return MasterData().skillInfos.Put(row);
    }

    /// An ability from its kind, its trigger and the cells of its table row.
    static std::shared_ptr<const AbilityInfo> PutAbility(int id, AbilityInfo::Kind kind, AbilityTriggerKind trigger,
                                                         const std::string& param, const std::vector<int>& args,
                                                         const std::vector<int>& triggerValues = {}) {
        AbilityInfo row;
        row.id = id;
        row.kind = kind;
        row.param = param;
        row.args = args;
        row.trigger.kind = trigger;
        row.trigger.srcValues = triggerValues;
        row.Initialize();
        return MasterData().abilityInfos.Put(std::move(row));
    }

    /// A buff ability that grants the condition, for `turns` (-1 for ever), when its trigger fires.
    static std::shared_ptr<const AbilityInfo> PutBuffAbility(int id, int conditionId, int turns,
                                                             AbilityTriggerKind trigger = AbilityTriggerKind::Always,
                                                             const std::vector<int>& triggerValues = {}) {
        return PutAbility(id, AbilityInfo::Kind::Buff, trigger, std::to_string(conditionId), {100, turns, 0},
                          triggerValues);
    }

    static std::shared_ptr<Condition::SkillContent> SkillContentOf(int skillId, int turns = 0) {
        return std::make_shared<Condition::SkillContent>(MasterData().GetSkillInfo(skillId), turns, nullptr,
                                                         ConditionKind::Max);
    }
};

/// The rows, with the game's own master data, and a container without a unit.
class ConditionFixture : public MasterDataFixture, protected ConditionRows {
protected:
    Condition condition;
};

} // namespace drevan
