/*
 * Fills the gacha page from its real template with gachas that feature different pickups, and
 * checks which attachment entries it shows and in what order. The same page is filled three times
 * in a row, because entries made for one gacha are reused for the next and must not show what the
 * earlier one left behind.
 */
#include "gacha/top/gasha_top_manager.h"

#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/text.h"
#include "gacha/top/gasha_top_widgets.h"
#include "shell/logged_in_fixture.h"

namespace drevan {
namespace {

class GashaTopTest : public LoggedInFixture {
protected:
    Ref<GashaTopManager> Page() {
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
        // The manager is looked up among inactive objects too, so it is found before the test
        // switches the page on.
        return Resources::Load<ObjectTemplate>("gacha/top")
            ->Instantiate()
            ->GetComponentInTree<GashaTopManager>(Include::Inactive);
    }
    static std::shared_ptr<GashaData> Gacha(std::vector<GashaPickup> pickups) {
        auto gacha = std::make_shared<GashaData>();
        gacha->no = 1;
        gacha->category = GashaType::Premium;
        gacha->expireUtcTime = 2145884399;
        gacha->button1.drawNum = 1;
        gacha->button1.spendItemCategory = GashaCategory::Jewel;
        gacha->button1.spendItemCount = 30;
        gacha->pickups = std::move(pickups);
        return gacha;
    }
    // The callbacks do nothing, since these tests look at what is shown and press no button.
    static void Fill(GashaTopManager& page, std::shared_ptr<GashaData> gacha) {
        page.SetData(
            std::move(gacha), "", [](std::shared_ptr<GashaData>, int) {}, [] {}, [] {}, [](int) {},
            [](std::shared_ptr<CharaParam>) {}, [] {});
    }
    static std::string NameOf(const Ref<GashaTopAttachmentItem>& item) {
        return item->object().FindInTree("attachmentName", Include::Inactive)->GetComponent<Text>()->text();
    }
};

TEST_F(GashaTopTest, FeaturedAttachmentsStandByDisplayOrderAndGoWithTheirGacha) {
    LogIn();
    const auto page = Page();
    // The page must be active before the lookups with ActiveOnly, which would otherwise miss the
    // pickups whatever the page had done with them.
    page->object().SetActive(true);
    // Each pickup gives its display order, kind and id. Attachment 40002 comes first here but has
    // order 2, so 40001 with order 1 must overtake it.
    Fill(*page, Gacha({{2, GashaItemType::Attachment, 40002},
                       {1, GashaItemType::Unit, 9},
                       {1, GashaItemType::Attachment, 40001},
                       {3, GashaItemType::Attachment, 999999}}));
    ASSERT_EQ(page->attachmentItems().size(), 2u) << "the unit and the unknown attachment are left out";
    EXPECT_EQ(NameOf(page->attachmentItems()[0]), Localize("ABI_NA_40001"));
    EXPECT_EQ(NameOf(page->attachmentItems()[1]), Localize("ABI_NA_40002"));
    EXPECT_TRUE(page->object().FindInTree("attachmentPickups", Include::ActiveOnly));

    // The entries are kept for the next gacha, which may feature fewer or none.
    Fill(*page, Gacha({{1, GashaItemType::Attachment, 40003}}));
    ASSERT_EQ(page->attachmentItems().size(), 2u);
    EXPECT_EQ(NameOf(page->attachmentItems()[0]), Localize("ABI_NA_40003"));
    // The second entry still exists but is switched off, so the size alone does not tell how many
    // attachments are shown.
    EXPECT_FALSE(page->attachmentItems()[1]->object().active());
    Fill(*page, Gacha({{1, GashaItemType::Unit, 9}}));
    // With no attachment left the whole block is hidden, not just its entries.
    EXPECT_FALSE(page->object().FindInTree("attachmentPickups", Include::ActiveOnly));
}

} // namespace
} // namespace drevan
