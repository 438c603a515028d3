#include "api/time/time_manager.h"
#include "engine/ui/text.h"
#include "home/footer/home_footer_manager.h"
#include "support/ui_fixture.h"
#include "ui/pages/home_footer_item.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/way_back.h"
#include "ui/test_navigator.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

/// A screen of a flow, and a dialog over it, that note how they went.
class FlowStep : public Tracked, public ScreenOf<NoScreenData> {
public:
    bool ShowsMode(TransitMode) const override { return true; }
    void OnEnter(const NoScreenData&, Slide) override {}
    void OnExit() override { exited = true; }
    bool exited = false;
};

class FlowDialog : public Tracked, public LayerDialog {
public:
    bool IsUp() const override { return up; }
    void CloseFromLayer(CloseReason) override { up = false; }
    bool up = true;
};

/// A page that lights no button of the footer, and keeps where it was opened from on the stack of screens.
class FriendsPage : public Tracked, public WayBack {
public:
    FriendsPage() : WayBack(transit::Friend_ListManager, transit::Home_HomeTop) {}
    void Open(TransitMode from) {
        OpenWayBack([from](TransitMode) { return from; });
    }
};

class FooterTest : public UiFixture {
protected:
    void SetUp() override {
        root = Build(R"(
            <Group>
              <HomeFooterManager _tween="#this" _canvas="#this" _homeAreaObj="#row"/>
              <Tween isAutoPanelEnable="false"/>
              <Panel id="row"/>
              <Panel id="item" active="false">
                <HomeFooterItem _offImageObj="#off" _onImageObj="#on" _campaignObj="#campaign" _campaignText="#badge"/>
                <Panel id="off"/>
                <Panel id="on" active="false"/>
                <Panel id="campaign" active="false"/>
                <Text id="badge"/>
              </Panel>
            </Group>)");
        footer = root->GetComponent<HomeFooterManager>();
        // Given after waking, so that the footer makes these entries' buttons and not the game's.
        SetField(footer, "_itemTemplate", root->FindInTree("item"));
        std::vector<FooterEntry> entries;
        for (int slot = 0; slot < 5; ++slot) {
            entries.push_back(
                {.slot = slot, .mode = TopSceneMode(slot), .open = [this, slot] { ran.push_back(slot); }});
        }
        footer->MakeButtons(entries);
        footer->SetHomeData({});
        items = root->FindInTree("row")->GetComponentsInTree<HomeFooterItem>();
        ASSERT_EQ(items.size(), 5u);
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

TEST_F(FooterTest, AnAreaLightsAndBadgesItsOwnButtonWhereverItsSlotLies) {
    // A bar of eleven whose slots are not the numbers of the areas they stand for; no button stands for the friends.
    const TopSceneMode order[] = {TopSceneMode::ShopTop, TopSceneMode::HomeTop, TopSceneMode::GashaTop,
                                  TopSceneMode::StoryTop, TopSceneMode::PartyEditTop};
    std::vector<FooterEntry> entries;
    for (int slot = 0; slot < 11; ++slot) {
        entries.push_back({.slot = slot, .mode = slot < 5 ? order[slot] : TopSceneMode(60 + slot)});
    }
    footer->MakeButtons(entries);
    engine.Step(); // the five buttons made before go
    const auto lit = [&] {
        std::vector<int> on;
        for (int i = 0; i < 11; ++i) {
            if (root->FindInTree("on" + std::to_string(i))->active()) {
                on.push_back(i);
            }
        }
        return on;
    };
    const std::pair<TopSceneMode, std::vector<int>> cases[] = {
        {TopSceneMode::HomeTop, {1}},  {TopSceneMode::ShopTop, {0}}, {TopSceneMode::PartyEditTop, {4}},
        {TopSceneMode::FriendTop, {}}, {TopSceneMode(65), {5}},
    };
    for (const auto& [mode, slots] : cases) {
        footer->SetScrollPos(mode);
        EXPECT_EQ(lit(), slots) << int(mode);
    }

    // An answer's new messages reach the badge of its area's button, and none for an area without one.
    TimeManager::UpdateServerTime(1000);
    footer->SetCampaignData(TopSceneMode::GashaTop, {{"gacha", 1, 900, 1100}});
    footer->SetCampaignData(TopSceneMode::FriendTop, {{"friends", 1, 900, 1100}});
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(root->FindInTree("campaign" + std::to_string(i))->active(), i == 2) << i;
    }
    EXPECT_EQ(root->FindInTree("badge2")->GetComponent<Text>()->text(), "gacha");
}

TEST_F(FooterTest, APageThatLightsNoButtonLightsTheOneLitAsItOpenedAsItGoesBack) {
    const Ref<TestNavigator> host = Build("<Panel><TestNavigator/></Panel>")->GetComponent<TestNavigator>();
    const auto lit = [&] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i) {
            if (root->FindInTree("on" + std::to_string(i))->active()) {
                on.push_back(i);
            }
        }
        return on;
    };
    FriendsPage friends;
    const auto open = [&] {
        friends.Open(transit::Home_HomeTop);
        footer->SetScrollPos(TopSceneMode::FriendTop);
        EXPECT_TRUE(lit().empty());
    };
    // Opened from the shop's button; then, while it still waits on the stack, from the story's.
    for (const int opener : {4, 1}) {
        SCOPED_TRACE(opener);
        footer->SetScrollPos(opener);
        open();
        friends.RelightOpener();
        EXPECT_EQ(lit(), std::vector<int>{opener});
    }
    // Left for a flow of its own, it comes back with the button it opened on, though none is lit as it shows again.
    footer->SetScrollPos(2);
    open();
    friends.LeaveForDetour();
    FlowStep step;
    host->Screens().Start(step, {});
    open();
    friends.RelightOpener();
    EXPECT_EQ(lit(), std::vector<int>{2});
}

TEST_F(FooterTest, EachEntryMakesANumberedButtonAndTheSlotsRunWithoutAGap) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[size_t(i)]->object().name(), "item" + std::to_string(i));
    }
    // The game's own entries fill the bar from its first slot, each from its feature, each with its label.
    int next = 0;
    for (const FooterEntry& entry : FooterEntries()) {
        EXPECT_EQ(entry.slot, next++);
        EXPECT_FALSE(entry.key.empty());
    }
    EXPECT_GE(next, 5);

    const std::vector<FooterEntry> gap{{.slot = 0}, {.slot = 2, .mode = TopSceneMode::PartyEditTop}};
    EXPECT_THROW(footer->MakeButtons(gap), Fault);
}

TEST_F(FooterTest, ATapLeavesTheFlowOfTheScreensAndClosesTheirDialogsBeforeTheLastStep) {
    const Ref<TestNavigator> host = Build("<Panel><TestNavigator/></Panel>")->GetComponent<TestNavigator>();
    FlowStep step;
    FlowDialog dialog;
    host->Screens().Start(step, {});
    host->Screens().AddDialog(&dialog);
    bool closedLast = false;
    footer->SetHomeData([&] { closedLast = host->Screens().empty() && !dialog.up; });

    items[3]->OnClick();
    EXPECT_EQ(ran, std::vector<int>{3});
    EXPECT_TRUE(step.exited);
    EXPECT_EQ(host->Screens().dialogCount(), 0U);
    EXPECT_TRUE(closedLast);
}

TEST_F(FooterTest, TheBadgeShowsTheOpenMessageOfHighestPriorityAndFollowsTheClock) {
    TimeManager::UpdateServerTime(1000);
    const Ref<SceneObject> badge = root->FindInTree("campaign1");
    const Ref<Text> text = root->FindInTree("badge1")->GetComponent<Text>();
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
