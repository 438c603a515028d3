#include "api/time/time_manager.h"
#include "results/presents/present_box_filter.h"
#include "results/presents/present_box_manager.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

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
    for (const auto& [filter, kinds] : cases) {
        EXPECT_EQ(Kinds(PresentBoxManager::FilterPresents(box, filter)), kinds) << filter;
    }
}

TEST(PresentBoxFilterTest, ReceiveAllTakesNoAttachmentsAndNothingExpiredEvenUnderAll) {
    TimeManager::UpdateServerTime(1'000'000);
    const int now = TimeManager::GetNowUtcTime();
    const std::vector<PresentData> box = {Present(1, 2), Present(2, 5, now), Present(3, 5, now + 1), Present(4, 4)};
    EXPECT_EQ(Kinds(PresentBoxManager::CollectablePresents(box, PresentItemFilterFlg::Max)), (std::vector{5, 4}));
    EXPECT_TRUE(PresentBoxManager::CollectablePresents({Present(1, 2)}, PresentItemFilterFlg::Max).empty());
    EXPECT_FALSE(PresentBoxManager::IsActivePresent(Present(2, 5, now)));
    EXPECT_TRUE(PresentBoxManager::IsActivePresent(Present(2, 5, TimeManager::PermanentTime)));
}

TEST(PresentBoxFilterTest, EachBitBelongsToTheLowestFlagThatHoldsIt) {
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(0), PresentItemFilterFlg::Item);
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(5), PresentItemFilterFlg::Crystal);
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(17), PresentItemFilterFlg::EquipMaterial);
    EXPECT_EQ(PresentBoxFilter::GetFilterFlg(2), 0);
}

} // namespace
} // namespace drevan
