/*
 * Checks how ItemData, built from a kind, an id and a third argument, resolves its name, picture,
 * material parameters and explanation against the master data of the fixture. The first test walks
 * a table of kinds and puts each item's picture on a fresh Image. The others ask an item for
 * parameters that belong to another kind, and pass item lists to InstantSoulDialog, which reports
 * its result and leaves a FlexibleDialog in the scene.
 */
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "support/master_data_fixture.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/items/item_data.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using enum ItemKind;
using ItemDataTest = MasterDataFixture;

TEST_F(ItemDataTest, NamesAndPicturesEachKind) {
    struct Case {
        ItemKind kind;
        int id;
        std::string name;
        // No value means that GetItemSprite must return false. An empty string means that it
        // returns true, yet leaves no named sprite on the image, as for Cradle 4.
        std::optional<std::string> sprite;
    };
    for (const Case& c : std::vector<Case>{{Unit, 1, "Rowan Teague", {}},
                                           {Money, 0, "Coins", "credit001"},
                                           {ChargeStone, 0, "Paid Stones", "jewelry001"},
                                           {Soul, 0, "Souls", {}},
                                           {Cradle, 3, "Gold Cradle", "cradle003"},
                                           {Cradle, 4, "", ""},
                                           {Ticket, 1001, "Summons Ticket", "gashaticket001"},
                                           {Ticket, 999, "", ""},
                                           {EquipMaterial, 5011, "Iron Rivet", {}},
                                           {Recover, 101, "", "recovery_stamina001"},
                                           {Recover, 103, "", "soul001"},
                                           {Extension, 23, "", "extension_friend001"},
                                           {Extension, 25, "", ""},
                                           {Max, 1001, "", {}}}) {
        SCOPED_TRACE(EnumName(c.kind) + std::to_string(c.id));
        const ItemData item(c.kind, c.id, 1);
        EXPECT_EQ(item.name, c.name);

        const auto image = SceneObject::Create("Icon")->AddComponent<Image>();
        EXPECT_EQ(item.GetItemSprite(image), c.sprite.has_value());
        EXPECT_EQ(image->sprite() ? image->sprite()->assetName() : "", c.sprite.value_or(""));
    }
    // An unknown unit id throws in the constructor, whereas the unknown ticket 999 above merely
    // gets an empty name.
    EXPECT_ANY_THROW(ItemData(Unit, 999, 1));
}

TEST_F(ItemDataTest, ParametersCountOnlyForTheirOwnKind) {
    const ItemData material(EquipMaterial, 5031, 1);
    const ItemData book(BuildupMaterial, 6001, 1);
    EXPECT_EQ(material.GetEquipMaterialAttribute(), UnitAttribute::Wizdom);
    EXPECT_EQ(book.GetEquipMaterialType(), ItemInfo::EquipMaterialType::Invalid);
    // The book yields its own 500, the material yields 0 when asked for book experience, and the
    // book yields 0 as a promotor.
    EXPECT_THAT((std::array{book.GetBuildupMaterialExp(), material.GetBuildupMaterialExp(), book.GetPromotorValue()}),
                ElementsAre(500, 0, 0));
    EXPECT_THAT(ItemData(BattlePlanMaterial, 8001, 1).GetItemExplanation(),
                testing::HasSubstr("\n\n" + ItemData(Attachment, 43001, 1).name + "\n"));
}

TEST_F(ItemDataTest, OnlyATonicOpensTheSoulNotice) {
    // This case must come first, because the next line expects that no dialog is open yet.
    EXPECT_FALSE(ItemData::InstantSoulDialog({ItemData(Expendable, 2001, 1)}, {}));
    EXPECT_FALSE(Scenes::FindComponent<FlexibleDialog>());
    // The Instant item stands second, so looking at the first item alone would miss it.
    EXPECT_TRUE(ItemData::InstantSoulDialog({ItemData(Money, 0, 1), ItemData(Instant, 9001, 1)}, {}));
    EXPECT_TRUE(Scenes::FindComponent<FlexibleDialog>());
}

} // namespace
} // namespace drevan
