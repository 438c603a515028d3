/*
 * Drives the invasion sub-top, its menu and its status panels as instantiated layouts, and reads
 * the results back from named parts of the object tree. Each test sets up the state or player data
 * it needs, makes a component, calls the handlers a button would call, and then checks activity,
 * text, size or the last sound played. Where a result depends on time, the engine is stepped by
 * hand first; where no frames are stepped, the change has to be there as soon as the call returns.
 */
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/top/invasion_menu.h"
#include "invasion/top/invasion_sub_top.h"
#include "invasion/top/sub_top_panels.h"
#include "shell/shared_objects_player.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

class SubTop : public EventFixture {
protected:
    // Hides the base fixture's Make. The layout is instantiated under a fresh canvas with its own
    // scaler, and the component is looked for among inactive objects too, so a panel that starts
    // hidden is still found.
    template <class T>
    Ref<T> Make(const std::string& layout) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<UiRect>();
        canvas->AddComponent<ScreenScaler>();
        canvas->AddComponent<Canvas>();
        return Resources::Load<ObjectTemplate>(layout)->Instantiate(canvas)->template GetComponentInTree<T>(
            Include::Inactive);
    }

    // Inactive objects are included, so a part can be found before asking whether it is shown.
    // Callers dereference the result directly, so the name has to exist in the layout.
    static Ref<SceneObject> Part(const Component& root, const char* name) {
        return root.object().FindInTree(name, Include::Inactive);
    }
};

TEST_F(SubTop, TheMenuSlidesItsRailOutAndTurnsItsArrowUntilItIsFoldedIn) {
    const Ref<InvasionSubTop> subTop = Make<InvasionSubTop>("invasion/top/sub_top");
    subTop->Initialize(SharedInvasion(), {}, {}, {}, {}, {});
    const Ref<InvasionMenu> menu = Part(*subTop, "menu")->GetComponent<InvasionMenu>();
    const Ref<SceneObject> arrow = Part(*subTop, "fold")->FindInTree("icon");
    const auto railHeight = [&] { return Part(*subTop, "rail")->rect()->height(); };
    // The folded height is read before the click, so the test needs no fixed size: opening must
    // more than double it and closing must restore it exactly.
    const float folded = railHeight();

    // The sub-top refreshes and folds itself as it opens: the menu must come out all the same.
    menu->OnClickCatalogMove();
    engine.StepFrames(30);
    EXPECT_TRUE(subTop->IsOpen());
    EXPECT_TRUE(menu->IsToOut());
    EXPECT_EQ(arrow->localScale().x, -1);
    EXPECT_GT(railHeight(), folded * 2);

    // No frames are stepped after this call, so ForceClose has to fold the rail, turn the arrow
    // back and reset both flags at once, without playing the slide.
    subTop->ForceClose();
    EXPECT_FALSE(subTop->IsOpen());
    EXPECT_FALSE(menu->IsToOut());
    EXPECT_EQ(arrow->localScale().x, 1);
    EXPECT_EQ(railHeight(), folded);
}

TEST_F(SubTop, TheFoldEndsWhollyOpaqueOpenAndWhollyClearShut) {
    const Ref<InvasionSubTop> subTop = Make<InvasionSubTop>("invasion/top/sub_top");
    subTop->Initialize(SharedInvasion(), {}, {}, {}, {}, {});
    const Ref<CanvasGroup> body = Part(*subTop, "body")->GetComponent<CanvasGroup>();
    // Frames that do not divide the fold's time, so that its last step falls short of the end.
    for (const float frame : {0.03f, 0.045f, 0.07f}) {
        subTop->OnOpen();
        // Twenty steps last 0.6, 0.9 and 1.4 seconds for the three frame lengths, and the fold
        // must have ended by then. The alpha is compared exactly, so a last step that left it at
        // 0.98 would fail.
        for (int i = 0; i < 20; ++i) {
            engine.Step(frame);
        }
        EXPECT_EQ(body->alpha(), 1) << frame;
        subTop->OnClose();
        for (int i = 0; i < 20; ++i) {
            engine.Step(frame);
        }
        EXPECT_EQ(body->alpha(), 0) << frame;
    }
}

TEST_F(SubTop, APreparationWhoseNextEventHasNoDateShowsItsPanelWithoutText) {
    state.invasionSchedule.front().status = InvasionStatus::Preparation;
    // The following invasion gets the next id, and PermanentTime at both ends is what leaves it
    // without a date.
    state.invasionSchedule.push_back({.invasionId = state.invasionSchedule.front().invasionId + 1,
                                      .status = InvasionStatus::Preparation,
                                      .releaseUtcTime = TimeManager::PermanentTime,
                                      .expireUtcTime = TimeManager::PermanentTime});
    Apply();
    ASSERT_TRUE(Invasion().IsPreparation());
    const Ref<InvasionSubTop> subTop = Make<InvasionSubTop>("invasion/top/sub_top");
    subTop->InitializeSubTop(SharedInvasion());
    engine.StepFrames(2);

    EXPECT_TRUE(Part(*subTop, "preparation")->activeInHierarchy());
    EXPECT_FALSE(Part(*subTop, "status")->active());
    // The Text components are switched off while their panel stays active. The title's string is
    // still written, as the last check shows, so the string alone does not tell whether it can be
    // seen.
    EXPECT_FALSE(Part(*subTop, "preparationTitle")->GetComponent<Text>()->enabled());
    EXPECT_FALSE(Part(*subTop, "preparationValue")->GetComponent<Text>()->enabled());
    EXPECT_EQ(Part(*subTop, "preparationTitle")->GetComponent<Text>()->text(), Localize("HO_INV_JOI_10"));
}

TEST_F(SubTop, TheStatusPanelNumbersTheRankOnlyOnceThePlayerHasPlaced) {
    const Ref<InvasionSubTop> subTop = Make<InvasionSubTop>("invasion/top/sub_top");
    const Ref<InvAllStatus> status = subTop->object().GetComponentInTree<InvAllStatus>(Include::Inactive);
    // Stops the test if the layout has no such panel, as the loop below dereferences it.
    ASSERT_TRUE(status);
    // Rank 12 goes into the numbered text, while 0 and -1 both count as not placed and share the
    // other text. One panel takes all three in turn, so the number must also give way again.
    for (const auto& [rank, shown] :
         {std::pair{12, Localize("HO_RNK_22", 12)}, std::pair{0, Localize("HO_TEA_STR_CHA_INFO02")},
          std::pair{-1, Localize("HO_TEA_STR_CHA_INFO02")}}) {
        status->SetMyPoint(300, rank);
        EXPECT_EQ(Part(*subTop, "rank")->FindInTree("value", Include::Inactive)->GetComponent<Text>()->text(), shown)
            << rank;
    }
}

TEST_F(SubTop, TheWholeCitysPanelCountsDownToTheNextStandingsAndPassesItsButtonsOn) {
    const Ref<AllWardStatus> panel = Make<AllWardStatus>("invasion/top/all_ward_status");
    InvasionWarStatus war;
    // The period began a minute ago and has an hour left, so there is time to count down.
    war.SetTime(Now() - 60, Now() + 3600);
    int updates = 0, effects = 0;
    panel->Initialize(war, [&] { ++updates; }, [&] { ++effects; });
    WardData ward(5);
    ward.condition.drevanPoint = 300;
    ward.condition.humanPoint = 100;
    panel->SetUpdateAllWard(ward);
    engine.StepFrames(2);

    const auto text = [&](const char* name) { return Part(*panel, name)->GetComponent<Text>()->text(); };
    EXPECT_EQ(text("time"), war.GetRemainingTime());
    EXPECT_FALSE(Part(*panel, "time")->active()); // counted, though no screen shows it yet
    EXPECT_EQ(text("drevanPoints"), "300");
    EXPECT_EQ(text("pelmPoints"), "100");
    // One click against two tells the callbacks apart: had they been swapped, the counts would
    // read 2 and 1.
    panel->OnClickUpdate();
    panel->OnClickSpecialEffect();
    panel->OnClickSpecialEffect();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(effects, 2);
}

TEST_F(SubTop, TheMenusBadgesFollowThePlayerAndTheSummaryBadgeFollowsThem) {
    const Ref<InvasionMenu> menu = Make<InvasionMenu>("invasion/top/sub_top");
    PlayerData& player = *PlayerHub().playerData;
    // All the counts are cleared before SetData, so the summary badge must start hidden. No frame
    // is stepped between a later change and its check, so the badges have to follow the player's
    // setters directly.
    player.SetNotReceivedPresentData(0);
    player.SetAchievementNum(0);
    player.SetIsAnnouncement(false);
    player.ReceiveFriendData(0);
    menu->SetData({}, MenuCatalog::HomeTop, {});
    const auto shown = [&](const char* name) { return Part(*menu, name)->active(); };
    EXPECT_FALSE(shown("menuBadge"));

    player.SetNotReceivedPresentData(150);
    EXPECT_EQ(Part(*menu, "presentBadge")->FindInTree("label")->GetComponent<Text>()->text(), "99+");
    EXPECT_TRUE(shown("menuBadge"));
    player.SetNotReceivedPresentData(0);
    EXPECT_FALSE(shown("presentBadge"));
    EXPECT_FALSE(shown("menuBadge"));

    // A negative count is no count: the badge keeps what it had.
    player.SetAchievementNum(3);
    player.SetAchievementNum(-1);
    EXPECT_TRUE(shown("achievementBadge"));
    // Clears the achievement badge, so that the friend badge alone must bring up the summary badge
    // below.
    player.SetAchievementNum(0);

    player.ReceiveFriendData(1);
    EXPECT_TRUE(shown("friendBadge"));
    EXPECT_TRUE(shown("menuBadge"));
    player.ReceiveFriendData(0);
    EXPECT_FALSE(shown("menuBadge"));
}

TEST_F(SubTop, ALockedOrFoldedMenuIgnoresWhatWouldMoveIt) {
    const Ref<InvasionMenu> menu = Make<InvasionMenu>("invasion/top/sub_top");
    menu->SetData({}, MenuCatalog::HomeTop, {});
    menu->ForceClose();
    EXPECT_FALSE(menu->isOut());
    // Makes another sound the last one played, so that SE_COM_01 can be the last only if the click
    // played it.
    Sound().PlaySeCancel();
    // Passing true is what locks the menu: the next click neither unfolds it nor plays SE_COM_01.
    // After false, the same click does both.
    menu->SetEnableMoveMenu(true);
    menu->OnClickCatalogMove();
    EXPECT_FALSE(menu->isOut());
    EXPECT_FALSE(Sound().IsLastPlaySe(int(SeId::SE_COM_01)));
    menu->SetEnableMoveMenu(false);
    menu->OnClickCatalogMove();
    EXPECT_TRUE(menu->isOut());
    EXPECT_TRUE(Sound().IsLastPlaySe(int(SeId::SE_COM_01)));
}

TEST_F(SubTop, TheAchievementButtonRunsTheClickActionThenSoundsThenOpensAndTheLeaderButtonRunsNoClickAction) {
    const Ref<InvasionMenu> menu = Make<InvasionMenu>("invasion/top/sub_top");
    std::vector<std::string> steps;
    // Evaluated when a callback runs, not when it is set, so each recorded step tells whether
    // SE_COM_01 had been played by then.
    const auto ok = [] { return Sound().IsLastPlaySe(int(SeId::SE_COM_01)); };
    menu->SetData([&] { steps.push_back(ok() ? "open after the sound" : "open before the sound"); },
                  MenuCatalog::HomeTop, [&] { steps.push_back(ok() ? "click after the sound" : "click"); });
    Sound().PlaySeCancel();
    menu->OnClickAchievement();
    EXPECT_THAT(steps, testing::ElementsAre("click", "open after the sound"));

    // The leader's dialog opens over the menu, which stays as it is.
    steps.clear();
    // Both callbacks given to SetData write to steps, so an empty list shows that this button ran
    // neither.
    menu->OnClickUnitChange();
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace drevan
