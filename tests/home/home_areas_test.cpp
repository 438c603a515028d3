#include "home/home_scene.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/home_footer_item.h"
#include "ui/pages/quest_modes.h"
#include "ui/screen_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

TEST(HomeAreasTest, EachAreaIsDeclaredOnceAndOnlyTheQuestHubsKeepTheReturnPoint) {
    // In the order of their modes, none twice.
    for (size_t i = 1; i < HomeAreas().size(); ++i) {
        EXPECT_LT(HomeAreas()[i - 1].mode, HomeAreas()[i].mode) << i;
    }
    for (const TopSceneMode mode :
         {TopSceneMode::HomeTop, TopSceneMode::StoryTop, TopSceneMode::PartyEditTop, TopSceneMode::GashaTop,
          TopSceneMode::ShopTop, TopSceneMode::FriendTop, TopSceneMode::Epilogue, TopSceneMode::InvasionStartTop}) {
        EXPECT_NE(FindHomeArea(mode), nullptr) << int(mode);
    }

    // Entering the quest hub, the story or the epilogue keeps the way back to the quest just fought; any other
    // area, or one that no feature declared, clears it.
    const std::pair<TopSceneMode, bool> clears[] = {
        {TopSceneMode::HomeTop, false},     {TopSceneMode::StoryTop, false},        {TopSceneMode::Epilogue, false},
        {TopSceneMode::PartyEditTop, true}, {TopSceneMode::GashaTop, true},         {TopSceneMode::ShopTop, true},
        {TopSceneMode::FriendTop, true},    {TopSceneMode::InvasionStartTop, true}, {TopSceneMode(99), true},
    };
    for (const auto& [mode, cleared] : clears) {
        EXPECT_EQ(HomeScene::IsClearHomeQuestInfo(mode), cleared) << int(mode);
    }
    EXPECT_EQ(FindHomeArea(TopSceneMode(99)), nullptr);
}

TEST(HomeAreasTest, TheAreasKeepTheirNamesAndNumbersAndAModeOrSlotTakenTwiceIsRefused) {
    const std::pair<TopSceneMode, std::string_view> named[] = {
        {TopSceneMode::HomeTop, "HomeTop"},
        {TopSceneMode::StoryTop, "StoryTop"},
        {TopSceneMode::PartyEditTop, "PartyEditTop"},
        {TopSceneMode::GashaTop, "GashaTop"},
        {TopSceneMode::ShopTop, "ShopTop"},
        {TopSceneMode::Max, "Max"},
        {TopSceneMode::FriendTop, "FriendTop"},
        {TopSceneMode::Epilogue, "Epilogue"},
        {TopSceneMode::InvasionStartTop, "InvasionStartTop"},
    };
    const int numbers[] = {0, 1, 2, 3, 4, 5, 10, 11, 100};
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_EQ(int(named[i].first), numbers[i]);
        EXPECT_EQ(EnumName(named[i].first), named[i].second);
        EXPECT_EQ(ParseEnum<TopSceneMode>(named[i].second), named[i].first);
    }

    // An area or a button that another one took is refused as it is declared, and the one there stays.
    EXPECT_THROW(HomeArea::Maker({.mode = TopSceneMode::FriendTop}), Fault);
    EXPECT_THROW(FooterEntry::Maker({.slot = 7, .mode = TopSceneMode::GashaTop}), Fault);
    EXPECT_THROW(FooterEntry::Maker({.slot = 1, .mode = TopSceneMode(60)}), Fault);
    EXPECT_THROW(TopSceneModeName("Home", TopSceneMode::FriendTop), Fault);
    EXPECT_EQ(FooterEntries()[1].mode, TopSceneMode::StoryTop);
    EXPECT_EQ(FooterSlotOf(FooterEntries(), TopSceneMode::ShopTop), 4);
    EXPECT_EQ(FooterSlotOf(FooterEntries(), TopSceneMode::FriendTop), -1);
}

class AreaPanelsTest : public ScreenFixture {};

TEST_F(AreaPanelsTest, AnAreaThatNamesALayoutHasItsPanelMadeUnderTheHomeAreaAfterThePanelsThere) {
    const Ref<SceneObject> area = Build(R"(<Panel><Panel id="hub"/></Panel>)");
    const HomeArea areas[] = {
        {.mode = TopSceneMode(60), .layout = "ui/pages/footer_button"},
        {.mode = TopSceneMode(61)},
    };
    MakeAreaPanels(areas, area);
    ASSERT_EQ(area->childCount(), 2);
    EXPECT_EQ(area->child(0)->name(), "hub");
    EXPECT_TRUE(area->child(1)->GetComponentInTree<HomeFooterItem>(Include::Inactive));

    // A scene without a home area has nowhere to put them.
    MakeAreaPanels(areas, nullptr);
    EXPECT_EQ(area->childCount(), 2);
}

TEST(HomeAreasTest, EachModeOfTheQuestHubIsDeclaredByWhatShowsIt) {
    // Every mode that the hub opens has its entry, which opens it; the hub's top is there in any scene.
    for (const QuestMode mode :
         {QuestMode::Top, QuestMode::InvasionTop, QuestMode::Story, QuestMode::Event, QuestMode::PartySelect,
          QuestMode::UnitCatalog, QuestMode::Achievement, QuestMode::RaidBoss, QuestMode::AreaFightTop,
          QuestMode::AreaFightPartySelect, QuestMode::PvP, QuestMode::PvPEnemyPlayerSelect}) {
        const QuestModeEntry* entry = FindQuestMode(mode);
        ASSERT_NE(entry, nullptr) << int(mode);
        EXPECT_TRUE(entry->open) << int(mode);
        const bool always = mode == QuestMode::Top || mode == QuestMode::InvasionTop;
        EXPECT_EQ(!entry->present, always) << int(mode);
    }
    // Those that only the PvP top's own pages show have none: changing to them shows nothing of the hub's.
    for (const QuestMode mode : {QuestMode::PvPAreaSelect, QuestMode::PvPRestraintMenu, QuestMode::PvPRescueMenu,
                                 QuestMode::PvPRescueList, QuestMode::Max}) {
        EXPECT_EQ(FindQuestMode(mode), nullptr) << int(mode);
    }
}

} // namespace
} // namespace drevan
