/*
 * Checks that adding or deleting a description keeps the lists of all distributions at one length,
 * and that a texture component shows the picture it names or switches the image off. The first
 * part works on plain data, the second on a small built panel.
 */
#include "engine/ui/raw_image.h"
#include "home/distribution/distribution_data.h"
#include "support/ui_fixture.h"
#include "ui/pages/modes/menu.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

DistributionData WithEntries(int count) {
    DistributionData data;
    for (int i = 0; i < count; ++i) {
        // The id equals the position at creation, so a test can tell which entries survived a
        // change.
        data.m_InfoDescriptionList.push_back({transit::Menu_MenuPageTop, i});
    }
    return data;
}

std::vector<size_t> Lengths(const DistributionSetting& setting) {
    std::vector<size_t> lengths;
    for (const auto& data : setting.GetDistributionData()) {
        lengths.push_back(data.GetInfoDescription().size());
    }
    return lengths;
}

TEST(DistributionSetting, EveryDistributionKeepsAListOfOneLength) {
    DistributionSetting setting;
    setting.DistributionDataList() = {WithEntries(3), WithEntries(5)};
    setting.AddDiscription();
    // The first distribution sets the length: 3 + 1 = 4. The second is cut from 5 to 4 and keeps
    // its first entries, as id 2 at position 2 shows.
    EXPECT_EQ(Lengths(setting), (std::vector<size_t>{4, 4}));
    EXPECT_EQ(setting.GetDistributionData()[1].GetInfoDescription()[2].GetDescriptionId(), 2);

    setting.DistributionDataList() = {WithEntries(2), WithEntries(2)};
    // The position is removed from every distribution, so entry 1 moves up to position 0 in both.
    setting.DeleteDistription(0);
    EXPECT_EQ(Lengths(setting), (std::vector<size_t>{1, 1}));
    EXPECT_EQ(setting.GetDistributionData()[0].GetInfoDescription()[0].GetDescriptionId(), 1);
}

class DistributionTextureTest : public UiFixture {};

TEST_F(DistributionTextureTest, ShowsThePictureOfItsNameOrNothing) {
    const auto root = Build(R"(
        <Panel>
          <RawImage id="known" size="10"><DistributionResourceTexture m_TextureName="legal_mark"/></RawImage>
          <RawImage id="unknown" size="10"><DistributionResourceTexture m_TextureName="no_such_picture"/></RawImage>
          <RawImage id="unnamed" size="10"><DistributionResourceTexture/></RawImage>
        </Panel>)");
    const auto image = [&](const char* name) { return root->FindInTree(name)->GetComponent<RawImage>(); };
    EXPECT_TRUE(image("known")->enabled());
    EXPECT_TRUE(image("known")->texture());
    // A name without a picture switches off the image, whereas with no name at all the component
    // itself is off.
    EXPECT_FALSE(image("unknown")->enabled());
    EXPECT_FALSE(root->FindInTree("unnamed")->GetComponent<DistributionResourceTexture>()->enabled());
}

} // namespace
} // namespace drevan
