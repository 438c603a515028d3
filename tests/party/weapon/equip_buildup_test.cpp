/*
 * Opens the weapon buildup page on a weapon with its own level cap and cost table, then drives it
 * through its level and hold handlers. Open hands the page a unit, and the tests read back the
 * target level, the summed materials, the button's state and the colour of the value texts.
 * Opening the same page again starts over from the new unit's level.
 */
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "party/weapon/equip_buildup.h"
#include "support/master_data_fixture.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"
#include "units/weapons/equip_info.h"
#include "units/weapons/equip_material_info.h"

namespace drevan {
namespace {

class EquipBuildupTest : public MasterDataFixture {
protected:
    /// The page writes its notice into the header.
    EquipBuildupTest() { Resources::Load<ObjectTemplate>("shell/header")->Instantiate(); }

    /// A unit whose weapon is at `level`, capped at 10, costing 2 of 5011 a step below 5 and 1 of 5011 and 5012 above.
    void Open(int level) {
        auto unit = std::make_shared<CharaParam>(std::make_shared<PlayerUnitInfo>(5, 1, 12));
        // The unit gets a copy with the new cap, so the equip info it came with stays as it was.
        auto info = std::make_shared<EquipInfo>(*unit->weapon.equipInfo);
        info->levelMaxInit = 10;
        info->levelMaxGroup.clear();
        unit->weapon.equipInfo = info;
        auto costs = std::make_shared<PackedEquipMaterialInfo>();
        // The ranges meet at 5: the step from 4 to 5 costs by the first, the step from 5 to 6 by
        // the second.
        costs->infoList = {std::make_shared<EquipMaterialInfo>(FromJson<EquipMaterialInfo>(
                               R"({"startLevel": 0, "endLevel": 5, "materialIds": [5011], "materialAmounts": [2]})")),
                           std::make_shared<EquipMaterialInfo>(FromJson<EquipMaterialInfo>(
                               R"({"startLevel": 5, "endLevel": 10, "materialIds": [5011, 5012],
                                   "materialAmounts": [1, 1]})"))};
        unit->weapon.equipMaterialInfo = costs;
        unit->weapon.Level = level;
        page->SetData(unit, nullptr, nullptr, nullptr, {}, {}, BuildupResult::None);
    }
    bool CanRaise() const { return page->object().FindInTree("buildup")->GetComponent<Button>()->interactable(); }

    // Members are built before the constructor's body runs, so the page is instantiated ahead of
    // the header.
    Ref<EquipBuildup> page = Resources::Load<ObjectTemplate>("party/weapon/equip_buildup")
                                 ->Instantiate(nullptr)
                                 ->GetComponentInTree<EquipBuildup>(Include::Inactive);
};

TEST_F(EquipBuildupTest, TheTargetCyclesBetweenTheNextLevelAndTheCap) {
    Open(5);
    EXPECT_EQ(page->afterLevel(), 6);
    page->LevelDown();
    EXPECT_EQ(page->afterLevel(), 10);
    page->LevelUp();
    EXPECT_EQ(page->afterLevel(), 6);

    // From 9 the next level is the cap itself, so both directions stay on 10.
    Open(9);
    page->LevelUp();
    EXPECT_EQ(page->afterLevel(), 10);
    page->LevelDown();
    EXPECT_EQ(page->afterLevel(), 10);
}

// The weapon's AP and energy stand on the page's dark plate: they read in a light colour, not black.
TEST_F(EquipBuildupTest, TheWeaponsValuesReadLightOnTheirPlate) {
    Open(5);
    for (const char* row : {"ap", "energy"}) {
        const Color c = page->object().FindInTree(row)->FindInTree("value")->GetComponent<Text>()->color();
        // The weighted sum is the colour's brightness, 0 for black and 1 for white.
        EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.6f) << row;
    }
}

TEST_F(EquipBuildupTest, EveryStepsMaterialsAddUpAndShortOnesLockTheButton) {
    Player().SetItemList(std::vector<SeverItemData>{{5011, 17, 6, 0}, {5012, 17, 1, 0}});
    Open(3);
    page->LevelUp();
    page->LevelUp();
    page->LevelUp();
    EXPECT_EQ(page->afterLevel(), 7);
    const std::vector<ItemData> needed = page->NeededMaterials();
    ASSERT_EQ(needed.size(), 2u);
    EXPECT_EQ(needed[0].id, 5011);
    // 3 to 4 and 4 to 5 take 2 each, 5 to 6 and 6 to 7 take 1 each: 6 of 5011, just what the
    // player owns. The 2 of 5012 exceed the 1 owned and lock the button.
    EXPECT_EQ(needed[0].num, 2 + 2 + 1 + 1);
    EXPECT_EQ(needed[1].num, 2);
    EXPECT_FALSE(CanRaise());
    // Down to 6 the need is 5 and 1, both covered.
    page->LevelDown();
    EXPECT_TRUE(CanRaise());
}

TEST_F(EquipBuildupTest, AHeldButtonStepsAtItsIntervalsAndItsReleaseAddsNone) {
    Open(0);
    page->OnLongUpRelase();
    EXPECT_EQ(page->afterLevel(), 2);
    page->OnLongUp();
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
    }
    // Read before the release, so the last check shows that the release moved nothing.
    const int held = page->afterLevel();
    // A second at 0.25 s a step, then faster: at least three steps, and it wraps rather than stops.
    EXPECT_GE((held - 2 + 9) % 9, 3);
    page->OnLongUpRelase();
    EXPECT_EQ(page->afterLevel(), held);
}

} // namespace
} // namespace drevan
