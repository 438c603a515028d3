#include "home/home_scene.h"
#include "ui/pages/home_areas.h"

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

} // namespace
} // namespace drevan
