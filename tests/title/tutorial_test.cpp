/*
 * Plays tutorials made from short JSON step lists and checks how they advance, which ids and
 * assets they use, and how buttons, list items and guides relate to them. Most tests hand data to
 * the tutorial manager, start it, then step the engine and read the words of the active dialog.
 * Steps need frames to show, so checks of the words come after some have run.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/device/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/long_press.h"
#include "ui/lists/scroll_manager_item.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/modes/title.h"

namespace drevan {
namespace {

class Tutorial : public testing::Test {
protected:
    /// Starts the first main tutorial with these steps.
    void Play(const std::string& steps) {
        // An asset's own tutorialId is one below the id that it serves. The steps here name none,
        // and the asset is found under id 1.
        manager.SetTutorialDataList(
            {std::make_shared<TutorialData>(FromJson<TutorialData>(R"({"tutorialDataList":[)" + steps + "]}"))});
        manager.SetTutorialID(1);
        manager.PlayTutorialEvent();
        engine.StepFrames(30);
    }

    // Measures from the middle of a 750 by 1334 screen with y growing upwards: {-100, 567} lands
    // on (275, 1234), a hundred below the top edge.
    void Tap(Vec2 fromCentre) {
        const Vec2 point = Vec2(375, 667) + fromCentre;
        Input::Push(InputEvent::FingerDown(0, point));
        Input::Push(InputEvent::FingerUp(0, point));
        engine.StepFrames(40);
    }

    // Gives an empty string when no dialog is active as well as when the dialog has no text, so ""
    // below means that the guide is gone.
    static std::string Words() {
        const auto dialog = DialogManager::GetActiveDialog();
        const auto text = dialog ? dialog->object().GetComponentInTree<Text>() : nullptr;
        return text ? text->text() : "";
    }

    // Members are built in this order: the engine has to exist before the shared objects are
    // created, and Hub() is used only after that. The engine is also destroyed last.
    Engine engine;
    TutorialManager& manager = *SharedObjects::Create().tutorialManager;
    DescriptionManager& guides = *Hub().descriptionManager;
};

TEST_F(Tutorial, TapsInsideTheFocusAdvanceAndTheEndMovesOnOnce) {
    Play(R"({"category":"StartEvent"},
            {"category":"TouchEvent","navigateLangId":"one","largeNaviLeftId":1},
            {"category":"TouchEvent","navigateLangId":"two","focusPosY":-100,"focusPivotY":"Top","focusWidth":200,"focusHeight":80},
            {"category":"StartEvent"},{"category":"EndEvent"})");
    EXPECT_EQ(Words(), "one") << "a guide without a portrait does not hold up the step";
    Tap({0, 0});
    EXPECT_EQ(Words(), "two");
    // The second step has a focus near the top of the screen, so the same tap that advanced the
    // first step now does nothing.
    Tap({0, 0});
    EXPECT_EQ(Words(), "two");
    // The focus is 200 wide around x 375, so it runs from 275 to 475. This tap is at 275, right on
    // the edge; the next is at 465, inside.
    Tap({-100, 567});
    EXPECT_EQ(Words(), "two") << "the focus's edge is outside it";
    Tap({90, 567});
    // The closing StartEvent and EndEvent need no tap: the guide goes, and the id moves from 1 to
    // 2 and no further.
    EXPECT_EQ(Words(), "");
    EXPECT_EQ(manager.tutorialID(), 2);
}

TEST_F(Tutorial, TheNextStepShowsInTheSameGuideWithoutFadingItInAgain) {
    Play(R"({"category":"StartEvent"},
            {"category":"TouchEvent","navigateLangId":"one"},
            {"category":"TouchEvent","navigateLangId":"two"},
            {"category":"StartEvent"},{"category":"EndEvent"})");
    const auto guide = DialogManager::GetActiveDialog();
    ASSERT_TRUE(guide);
    // Pushed by hand because Tap would run 40 frames unwatched, and a short fade or a swapped
    // dialog could pass unseen among them.
    Input::Push(InputEvent::FingerDown(0, {375, 667}));
    Input::Push(InputEvent::FingerUp(0, {375, 667}));
    for (int frame = 0; frame < 40 && Words() != "two"; ++frame) {
        engine.Step();
        ASSERT_EQ(DialogManager::GetActiveDialog(), guide);
        ASSERT_EQ(guide->object().GetComponent<CanvasGroup>()->alpha(), 1) << "a fade at every step would flicker";
    }
    EXPECT_EQ(Words(), "two");
}

TEST_F(Tutorial, AButtonAdvancesOneStepAndAPageStepWaitsForThePage) {
    Play(R"({"category":"FocusEvent","navigateLangId":"one"},{"category":"PageEvent","navigateLangId":"two"},
            {"category":"TouchEvent","navigateLangId":"three"})");
    manager.ListenerButtonEvent(10);
    // A second press in the same frame must not count, or it would carry the tutorial past the
    // page step.
    manager.ListenerButtonEvent(10);
    // There is no event system to be had while the step changes; it is back within 62 frames.
    EXPECT_FALSE(GameManager::Instance().GetEventSystem());
    engine.StepFrames(62);
    EXPECT_TRUE(GameManager::Instance().GetEventSystem());
    EXPECT_EQ(Words(), "two");

    // A button does not move a page step on. PlayTutorialEvent does, which is the call that stands
    // for the page's arrival here.
    manager.ListenerButtonEvent(11);
    engine.StepFrames(30);
    EXPECT_NE(Words(), "three");
    manager.PlayTutorialEvent();
    engine.StepFrames(30);
    EXPECT_EQ(Words(), "three");
}

TEST_F(Tutorial, EachButtonGetsOneListenerAndTheGoneOnesAreForgotten) {
    const Tracked kept;
    EXPECT_TRUE(manager.AddListenerEvent(kept));
    EXPECT_FALSE(manager.AddListenerEvent(kept));
    // Every visit of a scene brings buttons of its own.
    for (int visit = 0; visit < 50; ++visit) {
        // These buttons die at the end of each visit. After 50 visits 5,001 have been registered,
        // yet only the kept one still lives, so the limit of 512 below holds only if dead entries
        // are dropped.
        const std::vector<Tracked> buttons(100);
        for (const Tracked& button : buttons) {
            manager.AddListenerEvent(button);
        }
        EXPECT_FALSE(manager.AddListenerEvent(buttons.front()));
    }
    EXPECT_FALSE(manager.AddListenerEvent(kept)) << "a button that lives keeps its one listener";
    EXPECT_LE(manager.listenedButtons(), 512U);
}

TEST_F(Tutorial, AFailedNavigatorIsToldOnceAndNeedsNoFreshStartToBeForgotten) {
    manager.SetTutorialDataList({std::make_shared<TutorialData>(FromJson<TutorialData>(
        R"({"tutorialDataList":[{"category":"TouchEvent","navigateLangId":"one","largeNaviLeftId":1}]})"))});
    Hub().StartRoutine(manager.LoadInvasionData(1));
    engine.StepFrames(30);
    // Reading the error also clears it, so the second read gives false though nothing was loaded
    // in between.
    EXPECT_TRUE(manager.TakeNaviCharaLoadError()) << "this run's portrait is in no archive";
    EXPECT_FALSE(manager.TakeNaviCharaLoadError()) << "the next login of the run goes on";
}

TEST_F(Tutorial, TheIdStaysInRangeAndTheGachaTutorialKeepsThePlayerInIt) {
    EXPECT_TRUE(manager.isTutorialUser()) << "until the first start of the run, every player is one";
    // Ids are clamped to 0 through 9999, not refused: -5 is stored as 0 and 12000 as 9999. The
    // last pair leaves 7, an id past the main tutorial, for the check after Initialize.
    for (const auto [set, stored] : {std::pair(-5, 0), {12000, 9999}, {7, 7}}) {
        manager.SetTutorialID(set);
        EXPECT_EQ(manager.tutorialID(), stored) << set;
    }
    manager.Initialize();
    EXPECT_FALSE(manager.isTutorialUser()) << "past the main tutorial";

    using namespace transit;
    for (const auto [mode, plays] : {std::pair(Title_TitleTop, false),
                                     {Title_BootInputUserName, false},
                                     {Title_TitleDownloadFullData, false},
                                     {Story_GamePrologue, false},
                                     {Title_GDPR, true},
                                     {Title_InheritFacebook, true},
                                     {Home_HomeTop, true}}) {
        EXPECT_EQ(TutorialManager::isTutorialPlayPage(mode), plays) << int(mode);
    }

    // The end of the gacha tutorial leaves its id, and holds the player in the tutorial until the draw is shown.
    manager.SetTutorialDataList({std::make_shared<TutorialData>(
        FromJson<TutorialData>(R"({"tutorialId":2,"tutorialDataList":[{"category":"EndEvent"}]})"))});
    // The data's tutorialId of 2 serves id 3. Its end neither moves the id to 4 nor finishes the
    // tutorial, but lowers IsGashaEnd.
    manager.SetTutorialID(3);
    manager.PlayTutorialEvent();
    EXPECT_EQ(manager.tutorialID(), 3);
    EXPECT_FALSE(manager.IsGashaEnd);
    // Id 40 is far past the main tutorial, so it is the lowered flag alone that still makes the
    // player a tutorial user.
    manager.SetTutorialID(40);
    EXPECT_TRUE(manager.isTutorialUser());
}

TEST_F(Tutorial, AnAssetServesTheNextIdAndKnowsItsNavigatorsAndVoices) {
    // The navigator list keeps each id once, in order of first appearance: 2 from the first step,
    // 1 from the second, 5 from the fourth, and then the added 4.
    const auto first = std::make_shared<TutorialData>(FromJson<TutorialData>(R"({"tutorialId":0,"tutorialDataList":[
        {"largeNaviLeftId":2,"isUseVoice":1,"voiceFileName":"cv_a"},{"largeNaviLeftId":1,"largeNaviRightId":2},
        {"isUseVoice":1,"voiceFileName":"cv_a"},{"largeNaviRightId":5}]})"));
    const auto second = std::make_shared<TutorialData>(FromJson<TutorialData>(R"({"tutorialId":1})"));
    manager.SetTutorialDataList({first, second});
    EXPECT_EQ(manager.GetTutorialData(0), nullptr);
    EXPECT_EQ(manager.GetTutorialData(1), first);
    EXPECT_EQ(manager.GetTutorialData(2), second);

    // The tutorial battles' navigators come with the first two tutorials, which do not name them.
    EXPECT_THAT(first->GetUseNaviIdList(), testing::ElementsAre(2, 1, 5, 4));
    EXPECT_THAT(second->GetUseNaviIdList(), testing::ElementsAre(3));
    // Unlike the navigators, voices are listed once per step that uses them, so the repeated name
    // stays.
    EXPECT_THAT(first->GetUseVoiceList(), testing::ElementsAre("cv_a", "cv_a"));

    using enum TutorialParamData::NeighborNavi;
    const auto& steps = first->tutorialDataList;
    // Each step knows who stands on either side in the steps around it, with 0 for nobody. The
    // second step shows 1 on the left and 2 on the right, so those are the first step's After
    // values.
    EXPECT_EQ(steps[0].neighborNaviId[AfterLeft], 1);
    EXPECT_EQ(steps[0].neighborNaviId[AfterRight], 2);
    EXPECT_EQ(steps[1].neighborNaviId[BeforeLeft], 2);
    EXPECT_EQ(steps[1].neighborNaviId[AfterLeft], 0) << "the next step shows nobody";
    EXPECT_EQ(steps[3].neighborNaviId[BeforeLeft], 0);
    EXPECT_EQ(steps[3].neighborNaviId[BeforeRight], 0);
}

TEST_F(Tutorial, AListItemHearsOnlyTheButtonsNotYetHeardAndHoldsItsLongPressesOffInTheTutorial) {
    // The page host has heard the first button already.
    const Ref<SceneObject> row = SceneObject::Create("Row");
    // The row stays inactive until its children and the item are in place, so that the item finds
    // them when the row is activated.
    row->SetActive(false);
    const Ref<Button> heard = SceneObject::Create("heard", row)->AddComponent<Button>();
    const Ref<Button> fresh = SceneObject::Create("fresh", row)->AddComponent<Button>();
    const Ref<LongPress> on = SceneObject::Create("on", row)->AddComponent<LongPress>();
    const Ref<LongPress> off = SceneObject::Create("off", row)->AddComponent<LongPress>();
    off->SetEnabled(false);
    ASSERT_TRUE(manager.AddListenerEvent(*heard));
    ASSERT_TRUE(manager.isTutorialUser());

    row->AddComponent<ScrollManagerItem>();
    row->SetActive(true);
    // False means that the button already has its listener; nothing but the item could have given
    // it one.
    EXPECT_FALSE(manager.AddListenerEvent(*fresh)) << "the item registered it";
    EXPECT_FALSE(on->enabled());
    EXPECT_FALSE(off->enabled());
    // Deactivating the row gives back the long presses that the item turned off, so it has to tell
    // them from those that were off before.
    row->SetActive(false);
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled()) << "one that was off stays off";
}

TEST_F(Tutorial, ASequenceOfGuidesGoesInOrderAndCountsAGroupOnce) {
    std::vector<DescriptionDisplayData> list;
    // The ids come out of order on purpose of the check: sequenceId, not the place in the list,
    // decides which guide is first.
    for (const auto [id, group] : {std::pair{3, 0}, {1, 5}, {2, 5}}) {
        list.push_back({.id = id,
                        .sequenceId = id,
                        .playGroupId = group,
                        .isSkip = true,
                        .pageData = {.transitModeList = {transit::Home_HomeTop}, .isSequence = true}});
    }
    guides.SetDescriptionDataList(list);
    EXPECT_EQ(guides.GetPlayableSequenceDescriptionData(transit::Home_HomeTop)->id, 1);
    guides.UpdateServerDescriptionDataList({1, 2});
    const auto* last = guides.GetPlayableSequenceDescriptionData(transit::Home_HomeTop);
    EXPECT_EQ(last->id, 3);
    // Guides 1 and 2 share group 5 and count as one page, and guide 3 is the second. Three records
    // therefore give position 2 of 2.
    EXPECT_EQ(guides.GetPageNumber(*last).position, 2);
    EXPECT_EQ(guides.GetPageNumber(*last).count, 2);
}

} // namespace
} // namespace drevan
