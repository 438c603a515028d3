/*
 * Checks the building blocks of the tutorial: pointers at slots, talks with faces, notes with
 * arrows, and the queue that plays them. The manager's Create... methods build a step as plain
 * data, which some tests read directly. Others push steps onto tutorialContents and call
 * PlayNextEvent, which takes the next one from the queue and starts it.
 */
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/story_battle_fixture.h"
#include "battle/tutorial/tutorial_data.h"
#include "engine/ui/events/hit_test.h"

namespace drevan {
namespace {

using enum PartyPosType;
using Content = BattleManager::TutorialContent;

/// The steps that the tutorial battles' scripts are built of.
class BattleTutorial : public StoryBattleFixture {
protected:
    // The base set-up has to run before the log-in and the battle. Each test then starts with an
    // open battle and can use battle() at once.
    void SetUp() override {
        StoryBattleFixture::SetUp();
        LogIn("ranked");
        OpenStoryBattle(0);
    }
};

TEST_F(BattleTutorial, ASlotsPointerAimsAtItsSlotThroughAHoleInAClearMask) {
    struct Case {
        PartyPosType ally;
        Vec2 cursor;
    };
    // Left and Right mirror each other around the Leader's x of 0. SubLeft has no offset of its
    // own and stays at the origin, and the tap test below does not use it.
    const Case cases[] = {
        {Leader, {0, 452}}, {Left, {-245, 452}}, {Right, {245, 452}}, {SubLeader, {-40, 220}}, {SubLeft, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ally));
        const Content content = battle().CreateAllyCursorProtoType(TutorialPoint::NothingAP, c.ally, {});
        const TutorialParamData& data = *content.paramData;
        EXPECT_EQ(content.checkPoint, TutorialPoint::NothingAP);
        EXPECT_EQ(data.category, TutorialCategory::FocusBtlEvent);
        EXPECT_TRUE(data.isMask);
        // The mask is present but fully transparent: it is not seen, yet it still stops taps
        // outside the hole.
        EXPECT_EQ(data.focusMaskAlpha, 0);
        ASSERT_TRUE(data.isCursor);
        // Has to stop the test on failure, because the first elements of the matching X and Y
        // lists are read next.
        ASSERT_EQ(data.battleCursorPos, std::vector{TutorialCursorPos::Bottom});
        EXPECT_EQ(Vec2(data.battleCursorFromX[0], data.battleCursorFromY[0]), c.cursor);
        EXPECT_EQ(data.battleFocusPivotY, std::vector{FocusPivotY::Bottom});
        EXPECT_TRUE(data.isFocus);
        EXPECT_EQ(data.focusPivotY, FocusPivotY::Bottom);
        EXPECT_FALSE(data.IsUseNaviWindow());
    }
}

TEST_F(BattleTutorial, ASlotsHoleTakesATapOnTheMiddleOfItsButtonAndTheMaskStopsTheOthers) {
    BattleManager& manager = battle();
    // Asks the hit test whether a tap would really reach the button, so a mask lying over it
    // counts as blocking.
    const auto reachable = [&](PartyPosType place) {
        return IsReachable(manager.battleUI()->GetAttackButton(place)->object());
    };
    for (const PartyPosType ally : {Leader, Left, Right, SubLeader}) {
        SCOPED_TRACE(int(ally));
        manager.tutorialContents.push_back(manager.CreateAllyCursorProtoType(TutorialPoint::None, ally, {}));
        manager.PlayNextEvent();
        // A few frames let the mask and its hole take their places before the taps are tested.
        engine.StepFrames(5);
        // Where the arrow points, a player taps the button's face.
        EXPECT_TRUE(reachable(ally));
        // One other button stands for the rest: the Leader's, or Left's when the Leader's own is
        // the one uncovered.
        EXPECT_FALSE(reachable(ally == Leader ? Left : Leader));
    }
}

TEST_F(BattleTutorial, ATalkClampsItsFacesShiftsAndANoteAddsItsArrowsAcrossTheMiddle) {
    const int merrin = int(TutorialData::FaceUnitId::Merrin);
    const int dask = int(TutorialData::FaceUnitId::Dask);
    // The left face may shift by at most 180 and the right one only between -180 and 0. So 300
    // becomes 180, 40 becomes 0, and -300 in the second call becomes -180.
    const Content talk = battle().CreateNaviProtoType(TutorialPoint::PlayerTurn, "words", merrin, 300, dask, 40,
                                                      BattleManager::NaviActive::NAVI_ACTIVE_RIGHT, {});
    const TutorialParamData& spoken = *talk.paramData;
    EXPECT_EQ(spoken.navigateMemo, "words");
    EXPECT_EQ(spoken.largeNaviLeftAdjustX, 180);
    EXPECT_EQ(spoken.largeNaviRightAdjustX, 0);
    EXPECT_FALSE(spoken.largeNaviLeftActive);
    EXPECT_TRUE(spoken.largeNaviRightActive);
    EXPECT_EQ(spoken.naviEntry, TutorialNaviEntry::Center);
    EXPECT_EQ(battle()
                  .CreateNaviProtoType(TutorialPoint::None, "", 0, -1, 0, -300,
                                       BattleManager::NaviActive::NAVI_ACTIVE_BOTH, {})
                  .paramData->largeNaviRightAdjustX,
              -180);

    // This shorter overload takes no faces, and the step it builds uses no navi window.
    Content note = battle().CreateNaviProtoType(TutorialPoint::None, "look", {});
    EXPECT_FALSE(note.paramData->IsUseNaviWindow());
    note.SetCursor(true, {TutorialCursorPos::Topt, {42, -265}, FocusPivotY::Top});
    // The extra arrow is appended after the one from SetCursor, so the position, offset and pivot
    // lists stay in step by index.
    note.SetCursorEx(true, {{TutorialCursorPos::Bottom, {-5, 265}, FocusPivotY::Bottom}});
    const TutorialParamData& shown = *note.paramData;
    EXPECT_EQ(shown.battleCursorPos, (std::vector{TutorialCursorPos::Topt, TutorialCursorPos::Bottom}));
    EXPECT_EQ(shown.battleCursorFromY, (std::vector<float>{-265, 265}));
    EXPECT_EQ(shown.battleFocusPivotY, (std::vector{FocusPivotY::Top, FocusPivotY::Bottom}));
    // One arrow hangs from the top and the other from the bottom, so their shared pivot falls to
    // the middle.
    EXPECT_EQ(shown.focusPivotY, FocusPivotY::Middle);
    EXPECT_FALSE(shown.isFocus);
}

TEST_F(BattleTutorial, AStepsStartRunsOnceAndMayPlayTheNextStepAtOnce) {
    BattleManager& manager = battle();
    int starts = 0;
    Content first = manager.CreateWait(TutorialPoint::Skill);
    // The handler runs inside the outer PlayNextEvent and calls it again. The first step must
    // therefore have left the queue by then, or it would start itself over and over.
    first.onStart = Callback<void()>([&] {
        ++starts;
        manager.PlayNextEvent();
    });
    manager.tutorialContents.push_back(std::move(first));
    manager.tutorialContents.push_back(manager.CreateWait(TutorialPoint::Idle));
    manager.PlayNextEvent();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(manager.tutorialContents.empty());
    // The inner call's step has to survive the return of the outer call, which must not put the
    // first step back.
    ASSERT_TRUE(manager.playingContent);
    EXPECT_EQ(manager.playingContent->checkPoint, TutorialPoint::Idle);
    // With the queue empty, a further call must not run the first step's handler again.
    manager.PlayNextEvent();
    EXPECT_EQ(starts, 1);
}

} // namespace
} // namespace drevan
