#include "api/time/time_manager.h"
#include "engine/ui/text.h"
#include "home/footer/home_footer_manager.h"
#include "support/ui_fixture.h"
#include "ui/pages/home_footer_item.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class FooterTest : public UiFixture {
protected:
    void SetUp() override {
        root = Build(R"(
            <Group>
              <HomeFooterManager _tween="#this" _canvas="#this" _homeFooterItems="#item*"/>
              <Tween isAutoPanelEnable="false"/>
              <Repeat count="5">
                <Panel id="item$i">
                  <HomeFooterItem _offImageObj="#off$i" _onImageObj="#on$i" _campaignObj="#badge$i"
                                  _campaignText="#text$i"/>
                  <Panel id="off$i"/>
                  <Panel id="on$i" active="false"/>
                  <Panel id="badge$i" active="false"/>
                  <Text id="text$i"/>
                </Panel>
              </Repeat>
            </Group>)");
        footer = root->GetComponent<HomeFooterManager>();
        items = root->GetComponentsInTree<HomeFooterItem>();
        ASSERT_EQ(items.size(), 5u);
        const auto action = [this](int index) { return [this, index] { ran.push_back(index); }; };
        footer->SetHomeData(action(2), action(1), {}, action(3), action(4), action(0), {}, {});
    }

    Ref<SceneObject> root;
    Ref<HomeFooterManager> footer;
    std::vector<Ref<HomeFooterItem>> items;
    std::vector<int> ran;
};

TEST_F(FooterTest, AnArmedFlashTakesTheTapAndNextMoveGoesWhereThePlayerMeant) {
    std::vector<std::string> heard;
    HomeFooterManager::SetClickSimultaneousFlash([&] { heard.push_back("simultaneous"); });
    HomeFooterManager::SetClickFlash(TopSceneMode::HomeTop, [&] { heard.push_back("flash"); });
    items[3]->OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"simultaneous", "flash"}));
    EXPECT_TRUE(ran.empty());

    HomeFooterManager::SetClickFlash(TopSceneMode::HomeTop, {});
    HomeFooterManager::NextMove();
    EXPECT_EQ(ran, std::vector<int>{3});

    // The simultaneous one went with the first tap, on every button.
    items[1]->OnClick();
    EXPECT_EQ(ran, (std::vector<int>{3, 1}));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FooterTest, OneButtonIsSelectedAndIndexesAreClamped) {
    footer->SetScrollPos(2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(root->FindInTree("on" + std::to_string(i))->active(), i == 2) << i;
        EXPECT_EQ(root->FindInTree("off" + std::to_string(i))->active(), i != 2) << i;
    }
    footer->SetScrollPos(-1);
    EXPECT_FALSE(root->FindInTree("on2")->active());

    EXPECT_EQ(&footer->Item(TopSceneMode(7)), items[4].get());
    EXPECT_EQ(&footer->Item(TopSceneMode(-2)), items[0].get());

    HomeFooterManager::ButtonCallbackStart(TopSceneMode::FriendTop);
    EXPECT_TRUE(ran.empty());
    HomeFooterManager::ButtonCallbackStart(TopSceneMode::ShopTop);
    EXPECT_EQ(ran, std::vector<int>{4});
}

TEST_F(FooterTest, TheBadgeShowsTheOpenMessageOfHighestPriorityAndFollowsTheClock) {
    TimeManager::UpdateServerTime(1000);
    const Ref<SceneObject> badge = root->FindInTree("badge1");
    const Ref<Text> text = root->FindInTree("text1")->GetComponent<Text>();
    items[1]->SetCampaignData({{"first", 1, 900, 1100}, {"equal", 1, 900, 1100}, {"later", 5, 1500, 2000}});
    EXPECT_TRUE(badge->active());
    EXPECT_EQ(text->text(), "first");

    TimeManager::UpdateServerTime(1600);
    engine.Step();
    EXPECT_EQ(text->text(), "later");

    TimeManager::UpdateServerTime(2500);
    engine.Step();
    EXPECT_FALSE(badge->active());
}

} // namespace
} // namespace drevan
