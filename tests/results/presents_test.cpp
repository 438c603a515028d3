/*
 * Checks how the present box picks presents for a filter, which ones receiving all would take,
 * which flag a kind belongs to, and how a row colours its remaining time. The filter tests reduce
 * their results to a list of kinds, so they check the order along with the choice. Tests that
 * depend on expiry set the server time first, because it is judged against that shared clock.
 */
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "engine/archives/object_template.h"
#include "engine/ui/text.h"
#include "results/presents/present_box_dialog.h"
#include "results/presents/present_box_filter.h"
#include "results/presents/present_box_manager.h"
#include "support/master_data_fixture.h"
#include "support/packed_layouts.h"
#include "ui/widgets/theme_color.h"
#include "units/enums/item_kind.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// Without a third argument the present has no time limit, so tests that are not about expiry need
// not set the clock.
PresentData Present(int64_t id, int category, int expire = TimeManager::PermanentTime) {
    PresentData present;
    present.id = id;
    present.itemCategory = category;
    present.expireUtcTime = expire;
    return present;
}

std::vector<int> Kinds(const std::vector<PresentData>& presents) {
    std::vector<int> kinds;
    for (const PresentData& present : presents) {
        kinds.push_back(present.itemCategory);
    }
    return kinds;
}

TEST(PresentBoxFilterTest, AFilterShowsItsKindsInKindOrderAndAllKeepsTheServersOrder) {
    const std::vector<PresentData> box = {Present(1, 5),  Present(2, 1), Present(3, 4), Present(4, 1), Present(5, 2),
                                          Present(6, 17), Present(7, 7), Present(8, 0), Present(9, 22)};
    const struct {
        int filter;
        std::vector<int> kinds;
    } cases[] = {
        {PresentItemFilterFlg::Unit | PresentItemFilterFlg::Crystal, {1, 1, 5}},
        {PresentItemFilterFlg::Item, {0, 7, 22}},
        {PresentItemFilterFlg::Credit, {4}},
        {PresentItemFilterFlg::EquipMaterial, {17}},
        {0, {}},
        {PresentItemFilterFlg::Max, {5, 1, 4, 1, 2, 17, 7, 0, 22}},
    };
    // Unit with Crystal picks kinds 5, 1 and 1 from the box and returns them sorted as 1, 1, 5.
    // Max returns the box unsorted and is the one case here that shows kind 2.
    for (const auto& [filter, kinds] : cases) {
        EXPECT_EQ(Kinds(PresentBoxManager::FilterPresents(box, filter)), kinds) << filter;
    }
}

TEST(PresentBoxFilterTest, ReceiveAllTakesNoAttachmentsAndNothingExpiredEvenUnderAll) {
    TimeManager::UpdateServerTime(1'000'000);
    // Read back from the manager because the limit is exact to the second: a present that expires
    // at now is already gone, and one at now + 1 can still be taken.
    const int now = TimeManager::GetNowUtcTime();
    const std::vector<PresentData> box = {Present(1, 2), Present(2, 5, now), Present(3, 5, now + 1), Present(4, 4)};
    // Present 1 drops out for its kind and present 2 for its time, which leaves kinds 5 and 4 in
    // box order.
    EXPECT_EQ(Kinds(PresentBoxManager::CollectablePresents(box, PresentItemFilterFlg::Max)), (std::vector{5, 4}));
    EXPECT_TRUE(PresentBoxManager::CollectablePresents({Present(1, 2)}, PresentItemFilterFlg::Max).empty());
    EXPECT_FALSE(PresentBoxManager::IsActivePresent(Present(2, 5, now)));
    EXPECT_TRUE(PresentBoxManager::IsActivePresent(Present(2, 5, TimeManager::PermanentTime)));
}

TEST(PresentBoxFilterTest, EachBitBelongsToTheLowestFlagThatHoldsIt) {
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(0), PresentItemFilterFlg::Item);
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(5), PresentItemFilterFlg::Crystal);
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(17), PresentItemFilterFlg::EquipMaterial);
    // Kind 2 belongs to no flag and gives 0, in line with the filter test, where it appears under
    // Max alone.
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(2), 0);
}

using PresentRow = MasterDataFixture;

// Only a present that runs out reads in the accent; "No time limit" is dim. A reused row takes the colour of the
// present it shows now, either way round.
TEST_F(PresentRow, OnlyAPresentThatRunsOutIsToldInTheAccent) {
    TimeManager::UpdateServerTime(1'000'000);
    // Loaded from the packed layout, so that layout has to keep an object named time that carries
    // a Text.
    const auto row = PackedLayouts().Load<ObjectTemplate>("results/presents/present_row")->Instantiate(nullptr);
    const auto item = row->GetComponent<PresentBoxItem>();
    const auto time = row->FindInTree("time")->GetComponent<Text>();
    const PresentData forever = Present(1, int(ItemKind::Money));
    const PresentData timed = Present(2, int(ItemKind::Money), TimeManager::GetNowUtcTime() + 3600);
    for (const auto& [present, colour] : {std::pair{timed, "accent"}, {forever, "dim"}, {timed, "accent"}}) {
        item->SetData(present, {});
        EXPECT_EQ(time->color(), ThemeColor(colour)) << present.id;
    }
    // Relies on the loop ending with the timed present; if the permanent one came last, the row
    // would no longer show an hour.
    EXPECT_EQ(time->text(), TimeUtil::GetRemainTimeString(3600, TimeUtil::TimeStringFlag::All, true));
}

} // namespace
} // namespace drevan
