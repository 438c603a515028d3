/*
 * Checks the packed battle tables against each other, so that an id in one table leads to a row in
 * another. Packed reads a whole table strictly, and the tests then walk its rows. Skill ids from
 * several tables are gathered into one list and looked up together at the end. The sets of kinds
 * and triggers are compared with fixed sizes, so these numbers must change together with the data
 * when a kind comes into use or drops out of it.
 */
#include <gmock/gmock.h>

#include "battle/conditions/condition_info.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/enemy_group_info.h"
#include "data/master/master_table.h"
#include "engine/archives/resources.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "units/abilities/ability_info.h"
#include "units/master/enemy_unit_info.h"
#include "units/skills/skill_info.h"
#include "units/skills/sub_action_info.h"

namespace drevan {
namespace {

/// A table as it was packed. A column that its record lacks is an error.
template <class Row>
MasterTable<Row> Packed(const std::string& name) {
    // The packed output is read, not the source content, so the content has to be packed before
    // these tests run.
    const std::string text = ReadFile(BuildInfo::PackedContentDirectory() / "tables" / (name + ".json"));
    // A file without the "ms" entry makes at() throw, which fails the test instead of yielding an
    // empty table that would pass each loop below.
    auto rows = FromJson<std::map<std::string, std::vector<Row>>>(text, {.strict = true}).at("ms");
    // Row types that have an Initialize get it called before the rows move into the table, so that
    // lookups and checks see finished rows. Other types skip this at compile time.
    if constexpr (requires(Row row) { row.Initialize(); }) {
        std::ranges::for_each(rows, &Row::Initialize);
    }
    MasterTable<Row> table;
    table.Assign(std::move(rows));
    return table;
}

TEST(BattleTables, EverySkillKindIsUsedAndEveryIdResolves) {
    const auto skills = Packed<SkillInfo>("SkillTable");
    const auto conditions = Packed<ConditionInfo>("ConditionTable");
    std::set<SkillInfo::Kind> kinds;
    // The list starts with the break skills from the battle parameters; multiple skills,
    // sub-actions and enemies add theirs below.
    std::vector<int> wanted = Resources::Load<BattleParam>("Param/BattleParam")->breakSkillIds;
    for (const auto& skill : skills) {
        kinds.insert(skill->kind);
        const SkillInfo::Parameters& numbers = skill->parameters;
        if (numbers.buff() || numbers.buffAttack()) {
            EXPECT_TRUE(conditions.Find(numbers.buff() ? numbers.buff()->buffID : numbers.buffAttack()->buffID))
                << skill->id;
        } else if (numbers.multiple()) {
            for (const std::string& id : numbers.multiple()->skillIDs) {
                // The ids inside a multiple skill are stored as text and need converting before
                // they can be compared with table ids.
                wanted.push_back(BaseInfo::GetInt(id));
            }
        }
    }
    EXPECT_EQ(kinds.size(), 18u);

    for (const auto& subAction : Packed<SubActionInfo>("SubActionTable")) {
        std::ranges::copy(subAction->skillIDs, std::back_inserter(wanted));
    }
    // Held in a variable because body parts and enemy groups both refer back to this table.
    const auto enemies = Packed<EnemyUnitInfo>("EnemyUnitTable");
    for (const auto& enemy : enemies) {
        std::ranges::copy(enemy->deadSkillIds, std::back_inserter(wanted));
        for (const EnemyUnitInfo::BodyPartData& part : enemy->bodyPartData) {
            EXPECT_TRUE(enemies.Find(part.enemyUnitId)) << enemy->id;
        }
    }
    for (const int id : wanted) {
        // Zero and negative ids stand for no skill and are let through.
        EXPECT_TRUE(id <= 0 || skills.Find(id)) << id;
    }
    for (const auto& group : Packed<EnemyGroupInfo>("EnemyGroupTable")) {
        for (const int id : group->GetEnemies()) {
            EXPECT_TRUE(enemies.Find(id)) << group->id;
        }
    }
}

TEST(BattleTables, EveryAbilityKindAndEveryTriggerThatIsRaisedIsUsed) {
    const auto abilities = Packed<AbilityInfo>("AbilityTable");
    const auto conditions = Packed<ConditionInfo>("ConditionTable");
    const auto icons = Packed<AbilityIconGroupInfo>("AbilityIconGroupTable");
    std::set<AbilityInfo::Kind> kinds;
    std::set<AbilityTrigger::Kind> triggers;
    for (const auto& ability : abilities) {
        // The trace names the ability in each failure of this pass, which the checks below do not
        // do themselves.
        SCOPED_TRACE(ability->id);
        kinds.insert(ability->kind);
        triggers.insert(ability->trigger.kind);
        EXPECT_TRUE(icons.Find(ability->group));
        if (const auto* buff = ability->parameters.buffInfo()) {
            EXPECT_TRUE(conditions.Find(buff->id));
        } else if (const auto* multiple = ability->parameters.multipleInfo()) {
            for (const int id : multiple->ids) {
                // Here 0 alone marks an unused slot; a negative id fails, unlike in the skill
                // check above.
                EXPECT_TRUE(id == 0 || abilities.Find(id)) << id;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_EQ(triggers.size(), 22u);
}

} // namespace
} // namespace drevan
