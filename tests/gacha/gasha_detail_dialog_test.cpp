/*
 * Tests the dialog that pages through the units of a gacha's pickups, using the real
 * "gacha/featured" template and the fixture's master data. Each test opens a fresh dialog, hands
 * it pickups and a detail callback through SetData, then drives it by calling its button handlers
 * directly. Results are read both from the dialog's state and from the named objects in its tree,
 * so template and code are checked together.
 */
#include "gacha/dialogs/gasha_detail_dialog.h"

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "support/master_data_fixture.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

class GashaDetailDialogTest : public MasterDataFixture {
protected:
    Ref<GashaDetailDialog> Dialog() {
        const auto dialog = Resources::Load<ObjectTemplate>("gacha/featured")
                                ->Instantiate()
                                ->GetComponentInTree<GashaDetailDialog>(Include::Inactive);
        dialog->Open();
        return dialog;
    }
    static GashaPickup Unit(int order, int id) { return {order, GashaItemType::Unit, id}; }
    // Inactive objects are searched too, so a text can be read while its panel is hidden. The name
    // must exist in the tree and carry a Text, as the results are used unchecked.
    std::string TextOf(const Ref<GashaDetailDialog>& dialog, const std::string& name) {
        return dialog->object().FindInTree(name, Include::Inactive)->GetComponent<Text>()->text();
    }
    // False covers an object that is hidden as well as one that is not in the tree at all.
    bool Shown(const Ref<GashaDetailDialog>& dialog, const std::string& name) {
        return bool(dialog->object().FindInTree(name, Include::ActiveOnly));
    }
};

TEST_F(GashaDetailDialogTest, UnitsGoByDisplayOrderAndTheCardAndTabAreKeptForTheReturn) {
    const auto dialog = Dialog();
    std::vector<std::shared_ptr<CharaParam>> details;
    // The pickups come unsorted: orders 3, 1, 2 with ids 6, 4, 5 must end up as 4, 5, 6. The
    // attachment has order 0, so it would lead the list if it were not filtered out.
    dialog->SetData({Unit(3, 6), {0, GashaItemType::Attachment, 1}, Unit(1, 4), Unit(2, 5)},
                    [&](std::shared_ptr<CharaParam> unit) { details.push_back(unit); });
    ASSERT_EQ(dialog->unitList().size(), 3u) << "the attachment is left out";
    EXPECT_EQ(dialog->unitList()[0]->charaId(), 4);
    EXPECT_EQ(dialog->unitList()[1]->charaId(), 5);
    EXPECT_EQ(dialog->unitList()[2]->charaId(), 6);
    EXPECT_FALSE(Shown(dialog, "previous"));
    EXPECT_TRUE(Shown(dialog, "next"));

    // Each unit at its full growth, weapon and attachments included.
    dialog->OnNextList();
    // Compares pointers: the card must show the very object in the list, not an equal one.
    EXPECT_EQ(dialog->item()->data(), dialog->unitList()[1]);
    EXPECT_EQ(TextOf(dialog, "weaponMax"), std::to_string(dialog->unitList()[1]->weapon.MaxLevel()));
    EXPECT_EQ(TextOf(dialog, "resonance"), dialog->unitList()[1]->weapon.ResonanceText());
    EXPECT_TRUE(dialog->object().GetComponentInTree<EquipAttachmentArea>(Include::ActiveOnly));
    EXPECT_TRUE(Shown(dialog, "abilities"));

    // The card's tab button reports its tab; the legion figures replace the battle ones.
    dialog->item()->OnChangeAreaFightStatus();
    EXPECT_EQ(dialog->selectedTabMode(), GashaDetailDialog::ViewTabMode::AreaFightStatus);
    EXPECT_TRUE(Shown(dialog, "legionStatus"));
    EXPECT_FALSE(Shown(dialog, "battleStatus"));
    EXPECT_FALSE(Shown(dialog, "abilities")) << "a fighter's abilities do not count in a legion";

    dialog->OnClickDetail();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0], dialog->unitList()[1]);
    // Closing and reloading must keep index 1 and the legion tab, on the card as well as on its
    // toggle, without another SetData.
    dialog->Close(false);
    dialog->Reload();
    EXPECT_EQ(dialog->selectIndex(), 1);
    EXPECT_EQ(dialog->item()->tabMode(), GashaDetailDialog::ViewTabMode::AreaFightStatus);
    EXPECT_TRUE(dialog->object().FindInTree("legionTab", Include::ActiveOnly)->GetComponent<Toggle>()->isOn());

    // The index stays within the list.
    dialog->OnNextList();
    // The first call moved the index from 1 to 2, the last of three units; this one must leave it
    // there.
    dialog->OnNextList();
    EXPECT_EQ(dialog->selectIndex(), 2);
    EXPECT_FALSE(Shown(dialog, "next"));
}

TEST_F(GashaDetailDialogTest, AnOrderUnitLeadsWithItsAbilityAndHasNoSkillInALegion) {
    const auto dialog = Dialog();
    // A single unit has no neighbour on either side, so both paging buttons are hidden.
    dialog->SetData({Unit(1, 17)}, [](std::shared_ptr<CharaParam>) {});
    ASSERT_EQ(dialog->unitList().size(), 1u);
    EXPECT_FALSE(Shown(dialog, "previous"));
    EXPECT_FALSE(Shown(dialog, "next"));
    EXPECT_EQ(TextOf(dialog, "skillName"), "Leader ability");
    EXPECT_NE(TextOf(dialog, "skillText"), "-");
    EXPECT_FALSE(Shown(dialog, "skillIcon"));

    // Here the tab is changed through the dialog and must reach the card, the reverse of the
    // card's own tab button.
    dialog->OnChangeTab(GashaDetailDialog::ViewTabMode::AreaFightStatus);
    EXPECT_EQ(TextOf(dialog, "skillName"), " -");
    EXPECT_EQ(TextOf(dialog, "skillText"), "-");
    EXPECT_TRUE(Shown(dialog, "abilities")) << "an order unit's abilities serve the legion it supports";
}

TEST_F(GashaDetailDialogTest, WithoutUnitPickupsNothingIsBuilt) {
    const auto dialog = Dialog();
    // The only pickup is an attachment, so filtering leaves an empty list and the card gets no
    // data.
    dialog->SetData({{0, GashaItemType::Attachment, 1}}, [](std::shared_ptr<CharaParam>) {});
    EXPECT_TRUE(dialog->unitList().empty());
    EXPECT_FALSE(dialog->item()->data());
    // With no unit to show or page to, these calls have only to return; the test passes if neither
    // fails on the empty list.
    dialog->OnClickDetail();
    dialog->OnNextList();
}

} // namespace
} // namespace drevan
