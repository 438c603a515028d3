/*
 * Checks the shared base classes of the event's windows, dialogs and animations with small
 * subclasses whose end the test controls. The fixture builds a window, two dialogs, an animation
 * and a plain part from an inline layout, and takes the hub that keeps the dialog stack from the
 * real one. Presses go in through the click and key methods, and come out as entries in `nexts`,
 * `backs` and `closes`. Slides take several frames, so a test calls Settle() before it looks at a
 * finished state.
 */
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/controls/button.h"
#include "invasion/windows/base_invasion_anim.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/invasion_contents.h"
#include "support/ui_fixture.h"
#include "ui/pages/tween.h"
#include "ui/test_navigator.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

/// A step window whose build ends when the test says so.
class StepWindow : public BaseInvasionWindow {
public:
    // When false, SetWindow leaves the build open until the test calls Finish(), which holds the
    // window between being asked to open and being shown.
    bool readyAtOnce = true;
    int builds = 0;

    void Finish() { OnFinishSetWindow(); }
    Ref<Vosk::Tween> tween() const { return pageTween; }

protected:
    // Counts each build, so a test can tell that opening again builds again. Finishing may happen
    // inside this very call, so isInitialized is set before it.
    void SetWindow() override {
        ++builds;
        isInitialized = true;
        if (readyAtOnce) {
            OnFinishSetWindow();
        }
    }

private:
    COMPONENT(StepWindow, BaseInvasionWindow);
};
SCHEMA(StepWindow);

/// A clip-less animation that the test ends.
class TestAnim : public BaseInvasionAnim {
    COMPONENT(TestAnim, BaseInvasionAnim);
};
SCHEMA(TestAnim);

class InvasionWindows : public UiFixture {
protected:
    /// The home scene's place: the hub's dialogs stand on its stack's layer.
    Ref<TestNavigator> navigator = SceneObject::Create("home")->AddComponent<TestNavigator>();

    InvasionWindows() {
        const Ref<SceneObject> root = Build(R"(
            <Panel>
              <Panel id="window" active="false">
                <StepWindow basicWindowPart="#frame"/>
                <Tween type="Right" isAutoPanelEnable="false" speed="0.1"/>
                <CanvasGroup/>
                <Panel id="frame">
                  <BasicWindowUIPart nextButton="#next" backButton="#back" closeButton="#close" buttonType="NextAndBack"/>
                  <Button id="next" anchor="bottom-right" size="200 88" pos="-40 40"/>
                  <Button id="back" anchor="bottom-left" size="200 88" pos="40 40"/>
                  <Button id="close" anchor="top-right" size="64" onClick="OnClose"/>
                </Panel>
              </Panel>
              <Repeat count="2">
                <Panel id="dialog$i" active="false">
                  <BaseInvasionDialog pageTween="#this"/>
                  <Tween type="Right" isAutoPanelEnable="false" speed="0.1"/>
                </Panel>
              </Repeat>
              <Panel id="anim" active="false"><TestAnim animator="#this"/><Animator/></Panel>
              <Panel id="part" active="false"><BaseInvasionUIPart/></Panel>
            </Panel>)");
        hub = Resources::Load<ObjectTemplate>("invasion/windows/contents")
                  ->Instantiate(canvas->object())
                  ->GetComponent<InvasionContents>();
        // The window, its frame, the dialogs and the animation all start hidden in the layout; a
        // search without Include::Inactive is not enough to reach them.
        window = root->GetComponentInTree<StepWindow>(Include::Inactive);
        frame = root->GetComponentInTree<BasicWindowUIPart>(Include::Inactive);
        for (const char* name : {"dialog0", "dialog1"}) {
            dialogs.push_back(root->FindInTree(name)->GetComponent<BaseInvasionDialog>());
        }
        anim = root->GetComponentInTree<TestAnim>(Include::Inactive);
        part = root->FindInTree("part")->GetComponent<BaseInvasionUIPart>();
        // Both step actions only note the flag they are given, so a list's length is the number of
        // presses that got through and its entries tell the direction.
        window->Initialize(
            nullptr, hub, [this](bool isBackIn) { nexts.push_back(isBackIn); },
            [this](bool isBackIn) { backs.push_back(isBackIn); }, [this] { ++closes; });
    }

    // Thirty frames are enough for a slide at the layout's speed of 0.1 to end, and with it the
    // time in which presses are dropped.
    void Settle() { engine.StepFrames(30); }

    Ref<InvasionContents> hub;
    Ref<StepWindow> window;
    Ref<BasicWindowUIPart> frame;
    std::vector<Ref<BaseInvasionDialog>> dialogs;
    Ref<TestAnim> anim;
    Ref<BaseInvasionUIPart> part;
    std::vector<bool> nexts;
    std::vector<bool> backs;
    int closes = 0;
};

TEST_F(InvasionWindows, AWindowShowsOnlyOnceBuiltAndSlidesInFromTheSideOfTheStep) {
    for (const bool isBack : {false, true}) {
        // Takes the window through both directions on one object. The open type is set before
        // Open(), since it decides the side of the slide: from the right for a step forward, from
        // the left for a step back. The way out stays Left in both until a back press changes it.
        window->readyAtOnce = false;
        window->SetOpenType(isBack);
        window->Open();
        engine.StepFrames(5);
        EXPECT_FALSE(window->object().active()) << "still building";
        window->Finish();
        engine.Step();
        EXPECT_TRUE(window->object().active());
        EXPECT_EQ(window->tween()->type, isBack ? Vosk::Tween::Type::Left : Vosk::Tween::Type::Right);
        EXPECT_EQ(window->tween()->outType, Vosk::Tween::Type::Left);
        Settle();
        // Hides the window by hand, so that the next round's check for a hidden window starts from
        // a hidden one.
        window->object().SetActive(false);
    }
    EXPECT_EQ(window->builds, 2);
}

TEST_F(InvasionWindows, PressesDuringTheSlideAreDroppedAndBackSlidesOutToTheRight) {
    window->Open();
    engine.Step();
    // Only one frame has passed since Open(), so the slide is still running and both presses must
    // vanish, not wait to be delivered later.
    window->OnClickNextButton();
    window->OnClickBackButton();
    EXPECT_TRUE(nexts.empty() && backs.empty());
    Settle();
    window->OnClickNextButton();
    // The flag tells the next window which way it is entered: false after a step forward, true
    // after a step back.
    EXPECT_EQ(nexts, std::vector<bool>{false});
    window->OnClickBackButton();
    EXPECT_EQ(backs, std::vector<bool>{true});
    EXPECT_EQ(window->tween()->outType, Vosk::Tween::Type::Right);
    EXPECT_FALSE(window->tween()->isOn());
}

TEST_F(InvasionWindows, TheBackKeyClosesTheOldestDialogFirstAndTheScrimWithTheLast) {
    window->Open();
    Settle();
    hub->OpenDialog(dialogs[0]);
    hub->OpenDialog(dialogs[1]);
    const Ref<SceneObject> dim = hub->object().FindInTree("dim");
    // The key goes to the window, which first lets the hub close a dialog. The first press closes
    // dialog 0, opened first, and the scrim stays for dialog 1; the second closes that one and the
    // scrim. Only the third finds no dialog and steps the window back.
    window->BackKeyClose();
    Settle();
    EXPECT_FALSE(dialogs[0]->IsOpen());
    EXPECT_TRUE(dialogs[1]->IsOpen());
    EXPECT_TRUE(dim->active());
    window->BackKeyClose();
    Settle();
    EXPECT_FALSE(dialogs[1]->IsOpen());
    EXPECT_FALSE(dim->active());
    EXPECT_TRUE(backs.empty());
    window->BackKeyClose();
    EXPECT_EQ(backs, std::vector<bool>{true});
}

TEST_F(InvasionWindows, AllCloseDialogEmptiesTheStackSoTheBackKeyReachesTheWindow) {
    hub->OpenDialog(dialogs[0]);
    hub->OpenDialog(dialogs[1]);
    hub->AllCloseDialog();
    Settle();
    EXPECT_FALSE(dialogs[0]->IsOpen() || dialogs[1]->IsOpen());
    EXPECT_FALSE(hub->CheckOpenDialog());
}

TEST_F(InvasionWindows, OneButtonStandsInTheMiddleAndBothKeepTheirPlaces) {
    frame->SetButton(BasicWindowUIPart::ButtonType::Back);
    // The layout puts the buttons 40 units in from either side; the one that is left moves to x 0,
    // the middle.
    EXPECT_FALSE(frame->nextButton->object().active());
    EXPECT_EQ(frame->backButton->object().rect()->anchoredPosition().x, 0);

    // SetButton hides but does not show again, so the button that the call above hid is brought
    // back by hand before it is asked to stand alone.
    frame->nextButton->object().SetActive(true);
    frame->SetButton(BasicWindowUIPart::ButtonType::Next);
    EXPECT_FALSE(frame->backButton->object().active());
    EXPECT_EQ(frame->nextButton->object().rect()->anchoredPosition().x, 0);
    // Both again shows nothing that was hidden.
    frame->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    EXPECT_FALSE(frame->backButton->object().active());
}

TEST_F(InvasionWindows, TheCloseButtonIsThereOnlyWithAnAction) {
    EXPECT_TRUE(frame->closeButton->object().active());
    // The close action came in through the fixture's Initialize. Setting an empty one hides the
    // button, so there is never a button that does nothing.
    frame->OnClose();
    EXPECT_EQ(closes, 1);
    frame->SetCloseButton({});
    EXPECT_FALSE(frame->closeButton->object().active());
}

TEST_F(InvasionWindows, APartCopiedFromAHiddenTemplateIsShownAtItsParentsOrigin) {
    // The template gets an odd place and size, so that the copy's zero position and unit scale
    // show that neither was carried over.
    part->object().SetLocalPosition({30, 40, 0});
    part->object().SetLocalScale({2, 2, 2});
    const Ref<BaseInvasionUIPart> copy = InvasionContents::InstantiateUIPart(part, window->object());
    EXPECT_TRUE(copy->object().active());
    EXPECT_EQ(copy->object().localPosition(), Vec3(0));
    EXPECT_EQ(copy->object().localScale(), Vec3(1));
    // The scale has two components; the third becomes 0, not 1.
    copy->SetScale({1, 0.5f});
    EXPECT_EQ(copy->object().localScale(), Vec3(1, 0.5f, 0));
}

TEST_F(InvasionWindows, AnAnimationsActionRunsOnceWhenItsClipHasEnded) {
    int ended = 0;
    anim->Play();
    // The action is given after Play() and must still be run by that same playing.
    anim->SetData([&] { ++ended; });
    anim->OnClick();
    EXPECT_EQ(ended, 0) << "a tap while it plays";
    anim->OnFinish();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(anim->object().active());
    // The action has been used up: a tap after the end does not run it a second time.
    anim->OnClick();
    EXPECT_EQ(ended, 1);
}

TEST_F(InvasionWindows, TheInformationTabsKeepTheMarginOfTheButtonsBelowThem) {
    const Ref<SceneObject> window = hub->object().FindInTree("InformationWindow");
    ASSERT_TRUE(window);
    window->SetActive(true);
    // A frame passes between showing the window and measuring it. The outer tabs must then share
    // their edges with the outer buttons: tab0 its left with "back", tab4 its right with "units".
    engine.Step();
    const Rect first = ScreenBounds(*window->FindInTree("tab0"));
    const Rect last = ScreenBounds(*window->FindInTree("tab4"));
    EXPECT_FLOAT_EQ(first.min().x, ScreenBounds(*window->FindInTree("back")).min().x);
    EXPECT_FLOAT_EQ(last.max().x, ScreenBounds(*window->FindInTree("units")).max().x);
}

} // namespace
} // namespace drevan
