/*
 * Checks the weapon parameter code against a small hand-written table, so the expected numbers can
 * be worked out from the JSON in the fixture. The fixture builds a weapon from a requested level
 * and resonance, and the tests compare what SetData and the queries make of them.
 */
#include "engine/core/json.h"
#include "units/weapons/weapon_param.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;

WeaponParam Weapon(int level, int resonance) {
    WeaponParam weapon;
    weapon.equipInfo = std::make_shared<EquipInfo>(FromJson<EquipInfo>(R"({
        "levelMaxInit": 10, "levelMaxGroup": [20, 30, 40],
        "apGroup": [{"level": 0, "value": 100}, {"level": 10, "value": 120}],
        "equipSKill": [{"resonance": 20, "skillId": [1]}, {"resonance": 50, "skillId": [2]},
                       {"resonance": 50, "skillId": [3, 4]}, {"resonance": 100, "skillId": [5]}]})"));
    weapon.equipMaterialInfo = std::make_shared<PackedEquipMaterialInfo>(FromJson<PackedEquipMaterialInfo>(
        R"({"infoList": [{"id": 1, "startLevel": 1, "endLevel": 10}, {"id": 2, "startLevel": 10, "endLevel": 50}]})"));
    weapon.SetData(level, resonance);
    return weapon;
}

// Level 99 lies above all the caps, so the level that comes back is the cap itself. Two skill rows
// share resonance 50, and 9999 must pick the first id of the later one. 12000 is held at 10000,
// which reaches the row for 100.
TEST(WeaponParam, ResonanceSetsTheLevelCapAndTheSkill) {
    for (const auto& [resonance, level, skill] :
         {std::tuple{0, 10, 1}, {1999, 10, 1}, {3999, 20, 1}, {4000, 30, 1}, {9999, 40, 3}, {12000, 40, 5}}) {
        const WeaponParam weapon = Weapon(99, resonance);
        EXPECT_EQ(weapon.Level, level) << resonance;
        EXPECT_EQ(weapon.skillId(), skill) << resonance;
        EXPECT_EQ(weapon.Resonance, std::min(resonance, 10000));
    }
    EXPECT_EQ(Weapon(9, 0).plusAp(), 0);
    EXPECT_EQ(Weapon(10, 0).plusAp(), 20);
}

TEST(WeaponParam, WritesResonanceWithADecimalOnlyWhereThereIsOne) {
    // Hundredths are dropped, not rounded: 1209 gives 12, and 9999 gives 99.9.
    for (const auto& [resonance, text] :
         {std::pair{1210, "12.1"}, {1209, "12"}, {9999, "99.9"}, {0, "0"}, {15000, "100"}}) {
        EXPECT_EQ(WeaponParam::ChangeResonanceForText(resonance), text);
    }
}

TEST(WeaponParam, EachLevelCostsTheRowThatCoversIt) {
    // Two steps, 9 to 10 and 10 to 11. Both rows touch level 10, and the step that leaves it must
    // cost row 2.
    const auto costs = Weapon(9, 0).GetMaterialInfo(11);
    ASSERT_EQ(costs.size(), 2);
    EXPECT_THAT((std::array{costs[0]->id, costs[1]->id}), ElementsAre(1, 2));
    EXPECT_FALSE(Weapon(0, 0).GetNextLevelMaterialInfo());
    EXPECT_FALSE(Weapon(40, 10000).GetNextLevelMaterialInfo());
}

TEST(WeaponAttrInfo, TakesOnlyNumberedColumns) {
    WeaponAttrInfo row;
    // The attr column becomes the id; note has no number for a name and 7 has no value, so neither
    // leaves a key.
    row.LoadRecord({{"attr", "1"}, {"5", "1"}, {"note", "1"}, {"6", "0"}, {"7", ""}});
    EXPECT_EQ(ToJson(row), R"({"id":1,"keysList":[5,6],"valsList":[true,false]})");
}

} // namespace
} // namespace drevan
