/*
 * Raises a weapon's level and trades materials for a higher one, checking the cost of each. Held
 * and UnitOf look into the items and units kept by the fixture, so a test has to store the lists
 * of a successful answer before it asks them again. After refused calls it uses Refresh instead,
 * to see that the server took nothing.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class GearMixTest : public HoldingsTest {
protected:
    Json Research(int itemId, int count, std::size_t slots = 5) {
        Json materials = Json::array();
        for (std::size_t i = 0; i < slots; ++i) {
            materials.push_back({{"item_id", itemId}, {"item_num", count}});
        }
        // The list travels as JSON text inside a string field, hence the dump.
        return {{"materials", materials.dump()}};
    }
};

TEST_F(GearMixTest, AWeaponRisesByTheMaterialsOfEveryStepAndNoFurtherThanItsCap) {
    // The first unit's weapon costs one 5011 a level below 5 (group 11 or 12 of the sample content).
    const std::int64_t no = units.at(0).at("no");
    const int level = UnitOf(no)->at("equipLevel");
    const int before = Held(5011);
    const Json answer =
        Ok("mix/equippowerup", {{"baseUnitNo", std::to_string(no)}, {"targetLevel", std::to_string(level + 2)}});
    items = answer.at("items");
    units = answer.at("units");
    ASSERT_TRUE(UnitOf(no));
    EXPECT_EQ(UnitOf(no)->at("equipLevel"), level + 2);
    EXPECT_LT(Held(5011), before);

    const int spent = before - Held(5011);
    // The first call asks for a level above the cap, the second for a unit the player does not
    // have.
    EXPECT_EQ(Code("mix/equippowerup", {{"baseUnitNo", std::to_string(no)}, {"targetLevel", "99"}}), 812);
    EXPECT_EQ(Code("mix/equippowerup", {{"baseUnitNo", "987654"}, {"targetLevel", "3"}}), 802);
    Refresh();
    EXPECT_EQ(before - Held(5011), spent);
}

TEST_F(GearMixTest, AResearchTakesFiveSlotsOfTheNeededCountAndGivesOneMaterial) {
    // 5011 is a common material of rarity 3: five a slot.
    const int before = Held(5011);
    const int higher = Held(5012);
    // Four slots of five, then five slots of four: both offer 20 where 25 are needed. The third
    // call has the right shape but an item that is no research material.
    EXPECT_EQ(Code("laboratory/research", Research(5011, 5, 4)), 2103);
    EXPECT_EQ(Code("laboratory/research", Research(5011, 4)), 2103);
    EXPECT_EQ(Code("laboratory/research", Research(1001, 5)), 2101);
    Refresh();
    EXPECT_EQ(Held(5011), before);

    const Json answer = Ok("laboratory/research", Research(5011, 5));
    EXPECT_EQ(answer.at("resultItems").at("itemId"), 5012);
    EXPECT_EQ(answer.at("resultItems").at("amount"), 1);
    items = answer.at("items");
    // Five slots of five take 5 * 5 = 25.
    EXPECT_EQ(Held(5011), before - 25);
    EXPECT_EQ(Held(5012), higher + 1);
}

} // namespace
} // namespace drevan::sandbox
