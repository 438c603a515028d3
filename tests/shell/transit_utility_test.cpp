/*
 * Checks how the words of a link become a page and an optional number, and how the current page of
 * the home scene decides over jumps and header buttons. Parse works from the words alone, while
 * TransitTo also needs a home scene to carry out the jump.
 */
#include "home/home_scene.h"
#include "shell/header/user_info.h"
#include "shell/web/transit_utility.h"
#include "support/master_data_fixture.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/shop.h"

namespace drevan {
namespace {

TEST(TransitUtility, ReadsAPageByNameInAnyCaseOrByNumberAndANumberAfterIt) {
    using Words = std::vector<std::string>;
    // Each case gives the words, the index at which the page stands and the expected outcome. In
    // the third, start 1 skips "TransitTo", "400" is read as the number of Gasha_GashaTop and "12"
    // as its argument.
    const struct {
        Words words;
        size_t start;
        std::optional<TransitMode> page;
        std::optional<int> argument;
    } cases[] = {
        {{"Shop_PointShop", "3"}, 0, transit::Shop_PointShop, 3},
        {{"shop_shoptop"}, 0, transit::Shop_ShopTop, std::nullopt},
        {{"TransitTo", "400", "12"}, 1, transit::Gasha_GashaTop, 12},
        {{"Home_QuestEvent", "-1"}, 0, transit::Home_QuestEvent, -1},
        {{"Gasha_GashaTop", "twelve"}, 0, std::nullopt, std::nullopt}, // an argument that is not a number
        {{"NoSuchPage"}, 0, std::nullopt, std::nullopt},
        {{"Shop_ShopTop"}, 1, std::nullopt, std::nullopt}, // nothing at the start
        {{}, 0, std::nullopt, std::nullopt},
    };
    for (const auto& each : cases) {
        const auto jump = TransitUtility::Parse(each.words, each.start);
        // Once this holds, each.page has a value whenever jump has one, so both can be
        // dereferenced below.
        ASSERT_EQ(jump.has_value(), each.page.has_value()) << testing::PrintToString(each.words);
        if (jump) {
            EXPECT_EQ(jump->page, *each.page);
            EXPECT_EQ(jump->argument, each.argument);
        }
    }
}

using HomeJumps = MasterDataFixture;

TEST_F(HomeJumps, WithoutAHomeSceneNothingJumps) {
    ASSERT_FALSE(HomeScene::IsExist());
    // Both names are pages that Parse accepts, so the refusal comes from the missing scene and not
    // from the words.
    EXPECT_FALSE(TransitUtility::TransitTo({"Shop_ShopTop"}, 0));
    EXPECT_FALSE(TransitUtility::TransitTo({"Shop_PointShop", "1"}, 0));
}

TEST_F(HomeJumps, TheHeaderButtonsRestOnlyOnTheDispatchAndRescueResults) {
    const Ref<HomeScene> home = SceneObject::Create("home")->AddComponent<HomeScene>();
    ASSERT_TRUE(HomeScene::IsExist());
    // The pages run from before the first result range to past the second, so both edges of 131 to
    // 134 and of 139 to 142 are tested, as are pages 135 to 138 between them, where the buttons
    // work.
    for (int page = 125; page <= 145; ++page) {
        const bool isResult = (131 <= page && page <= 134) || (139 <= page && page <= 142);
        home->SetTransitMode(TransitMode(page));
        EXPECT_EQ(UserInfo::IsEnableClickHeaderButton(), !isResult) << "page " << page;
    }
    home->SetTransitMode(transit::Home_HomeTop);
    EXPECT_TRUE(UserInfo::IsEnableClickHeaderButton());
}

} // namespace
} // namespace drevan
