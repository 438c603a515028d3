/*
 * Builds a small popup manager from markup and checks that achievement ids wait in its queue,
 * without playing, on scenes that forbid popups.
 */
#include "results/achievements/popup_achievement_manager.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class AchievementPopupsTest : public UiFixture {};

TEST_F(AchievementPopupsTest, EachIdWaitsOnceAndNothingShowsOnTheScenesThatForbidIt) {
    const Ref<SceneObject> root = Build(R"(
        <Panel>
          <PopupAchievementManager _popupTemplate="#popup" _popupRoot="#this"/>
          <Panel id="popup" active="false">
            <PopupAchievementItem _alphaAnim="#popup" _messageText="#text" _numText="#text" _itemCreate="#icon"/>
            <AlphaTween enabled="false"/>
            <Text id="text"/>
            <Panel id="icon"><ItemCreate/></Panel>
          </Panel>
        </Panel>)");
    PopupAchievementManager& popups = *root->GetComponent<PopupAchievementManager>();
    // One manager goes through all the scenes, so from the second on the ids are still waiting and
    // registering them again must add nothing. The repeats within a call and across two calls are
    // dropped too, which leaves 5 and 7 in the order they first came.
    for (const char* scene : {"Title", "Gasha", "BattleStandby"}) {
        popups.CheckUpdateNotice(scene);
        popups.RegisterPopup({5, 7, 5});
        popups.RegisterPopup({7});
        EXPECT_EQ(popups.queue(), (std::deque<int>{5, 7})) << scene;
        EXPECT_FALSE(popups.IsPlaying()) << scene;
        EXPECT_FALSE(popups.CheckPlayAchievement()) << scene;
    }
}

} // namespace
} // namespace drevan
