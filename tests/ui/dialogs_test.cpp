/*
 * Runs the dialogs on a canvas, mostly opened through DialogManager and some placed straight from
 * their templates. A test builds a dialog, taps its named parts or sends the back key, and steps
 * frames so that fades and clips finish. Answers gather in the fixture's shared list, which shows
 * both which button was taken and that repeated taps add nothing. Checks made before the frames
 * are stepped see a dialog that is still closing, and those made after see it hidden or destroyed.
 */
#include "assets/loaders/sprites.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "shell/shared_objects_startup.h"
#include "story/quests/quest_data.h"
#include "title/tutorial/tutorial_confirm_dialog.h"
#include "ui/dialogs/canvas_group_dialog.h"
#include "ui/dialogs/caution_dialog.h"
#include "ui/dialogs/error_dialog.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/dialogs/image_dialog.h"
#include "ui/dialogs/viewing_content_dialog.h"
#include "ui/input/name_rules.h"
#include "ui/screen_fixture.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public ScreenFixture {
protected:
    template <class T>
    Ref<T> Placed(std::string_view path) {
        // Instantiated directly under the canvas, the dialog does not pass through the manager's
        // Create calls, so the tests using this drive it by its own methods.
        return Resources::Load<ObjectTemplate>(path)->Instantiate(canvas->object())->GetComponent<T>();
    }

    void UseHub() {
        // The fixture's events object goes before the hub part is created, so the two do not exist
        // side by side.
        DestroyNow(events->object());
        StartupHubPart::Create();
    }
};

TEST_F(Dialogs, ADoubleTapAnswersOnceAndTheDialogGoesAfterItsFade) {
    const auto dialog = DialogManager::CreateDialog();
    dialog->CreateYesNoDialog("Title", "Sure?", Record());
    int closed = 0;
    // Adds 1 only if the dialog is still active when the callback runs, so a final count of 1
    // proves both that it ran once and that it ran before the dialog went.
    dialog->_closeCallback = [&] { closed += dialog->object().active(); };
    engine.StepFrames(kSettle);
    EXPECT_FALSE(Part(dialog, "close"));

    TapPart(dialog, "yes");
    // The second tap and the direct call to onClickNo both arrive while the dialog is closing.
    // Neither may add an answer, which is why the list ends with a single Yes.
    TapPart(dialog, "yes");
    dialog->onClickNo();
    // A dialog that is still fading out takes the back key: the call returns true, yet no further
    // answer is recorded.
    EXPECT_TRUE(DialogManager::CheckCloseDialog());
    engine.StepFrames(kSettle);
    EXPECT_THAT(answers, ElementsAre(ClickType::Yes));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(DialogManager::Instance().DialogList(), IsEmpty());
}

TEST_F(Dialogs, TheDailyRecoveryNoticeCallsBackOnceOnItsButton) {
    int called = 0;
    // The pass with a callback comes first. The count must then stay at 1 through the second pass,
    // which shows that the notice without a callback does not run the one given before.
    for (const bool withCallback : {true, false}) {
        if (withCallback) {
            QuestManagerData::OpenDailyRecoveryDialog([&] { ++called; });
        } else {
            QuestManagerData::OpenDailyRecoveryDialog();
        }
        engine.StepFrames(kSettle);
        ASSERT_EQ(DialogManager::Instance().DialogList().size(), 1u);
        TapPart(DialogManager::Instance().DialogList().front(), "close");
        engine.StepFrames(kSettle);
        EXPECT_EQ(called, 1) << withCallback;
        EXPECT_THAT(DialogManager::Instance().DialogList(), IsEmpty());
    }
}

TEST_F(Dialogs, TheBackKeyPressesTheButtonOfTheMode) {
    // The expected numbers are those Record stores: 0 for yes, 1 for no and 2 for close. The last
    // field tells whether the dialog is still alive once the frames have run.
    struct Case {
        Callback<void(FlexibleDialog&)> build;
        std::vector<int> expected;
        bool stays;
    };
    const Case cases[] = {
        {[&](auto& d) { d.CreateCloseDialog("", "", Record()); }, {2}, false},
        {[&](auto& d) { d.CreateYesNoDialog("", "", Record()); }, {1}, false},
        {[&](auto& d) { d.CreateYesNoCloseDialog("", "", Record()); }, {2}, false},
        {[&](auto& d) { d.CreateNoBtnCloseDialog("", ""); }, {}, true},
        {[&](auto& d) {
             // The callback set for the back key takes the place of the close button: 9 is
             // recorded instead of 2, and the dialog stays open.
             d.CreateCloseDialog("", "", Record());
             d.SetBackKeyCallback([&] { answers.push_back(9); });
         },
         {9},
         true},
    };
    for (const auto& [build, expected, stays] : cases) {
        const auto dialog = DialogManager::CreateDialog();
        build(*dialog);
        // True is returned for the dialog without buttons as well, although it neither answers nor
        // closes. Dialogs left open by earlier cases lie beneath the newer one and do not get the
        // key.
        EXPECT_TRUE(DialogManager::CheckCloseDialog());
        engine.StepFrames(kSettle);
        // The exchange empties the shared list, so each case is compared with its own answers
        // alone.
        EXPECT_EQ(std::exchange(answers, {}), expected);
        EXPECT_EQ(bool(dialog), stays);
    }
}

TEST_F(Dialogs, YesCanLeaveItOpenAndOpeningAgainCancelsAClose) {
    const auto dialog = DialogManager::CreateDialog();
    dialog->CreateYesNoDialog("", "", Record(), false, false);
    // With an empty title the dialog has no header part.
    EXPECT_FALSE(Part(dialog, "header"));
    TapPart(dialog, "yes");
    // This is answered only because yes left the dialog open. It also starts the close that the
    // next call has to cancel.
    TapPart(dialog, "no");
    // No frame has passed since the tap on no, so the dialog is still alive here. If the close
    // went on, the dialog would be gone after the frames and the last tap could not record 2.
    dialog->CreateCloseDialog("Again", "", Record());
    engine.StepFrames(kSettle);
    TapPart(dialog, "close");
    EXPECT_THAT(answers, ElementsAre(0, 1, 2));
}

TEST_F(Dialogs, AMessageAloneStandsInTheMiddleAndStartsAtItsFirstWrittenLine) {
    struct Case {
        std::string title;
        TextAlign anchor;
        std::string message;
        TextAlign shownAnchor;
        std::string shown;
    };
    // Without a title the vertical half of the anchor turns to the middle and the horizontal half
    // stays, so TopLeft becomes Left and Top becomes Center. Blank lines before the first written
    // one are dropped, but the indent of " second" is kept. A message of blanks alone ends up
    // empty.
    const Case cases[] = {
        {"", TextAlign::Top, "Alone", TextAlign::Center, "Alone"},
        {"", TextAlign::TopLeft, " \n\nAlone\n second", TextAlign::Left, "Alone\n second"},
        {"Title", TextAlign::Top, "\nUnder the title", TextAlign::Top, "Under the title"},
        {"", TextAlign::Top, " \n ", TextAlign::Center, ""},
    };
    for (const auto& [title, anchor, message, shownAnchor, shown] : cases) {
        const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
        dialog->SetTextAnchor(anchor);
        dialog->CreateCloseDialog(title, message, Record());
        const auto text = Part(dialog, "message")->GetComponent<Text>();
        EXPECT_EQ(text->align(), shownAnchor) << message;
        EXPECT_EQ(text->text(), shown) << message;
        // Built again with a title, the message takes the anchor asked for.
        dialog->CreateCloseDialog("Again", message, Record());
        EXPECT_EQ(text->align(), anchor) << message;
        // Closing and stepping frames in each round leaves no dialog behind for the next case.
        DialogManager::AllCloseDialog();
        engine.StepFrames(kSettle);
    }
}

TEST_F(Dialogs, AShortMessageWithoutATitleStandsUnderAGlyphAndALongerOneKeepsTheRoom) {
    struct Case {
        std::string title;
        std::string message;
        bool marked;
    };
    // Only the first case meets both conditions, a short message and no title. The second differs
    // from it by the title alone, and the third by its five lines.
    const Case cases[] = {
        {"", "No unit is free to be dispatched.", true},
        {"Notice", "No unit is free to be dispatched.", false},
        {"", "One\nTwo\nThree\nFour\nFive", false},
    };
    for (const auto& [title, message, marked] : cases) {
        const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
        // Centred text lies evenly about the middle of its rectangle, which the height checks
        // below depend on when they take half the text's height to each side.
        dialog->SetTextAnchor(TextAlign::Center);
        dialog->CreateCloseDialog(title, message, Record());
        engine.StepFrames(kSettle);
        const auto mark = Part(dialog, "mark");
        // A missing glyph and an inactive one both count as unmarked.
        EXPECT_EQ(mark && mark->activeInHierarchy(), marked) << message;
        const auto text = Part(dialog, "message")->GetComponent<Text>();
        // Equal sizes mean that the text was not shrunk to fit, with or without the glyph.
        EXPECT_EQ(text->shownSize(), text->fontSize()) << message;
        if (marked && mark) {
            // The glyph stands over the words, and the words stay above the button.
            const auto middle = [](const UiRect& rect) {
                // Corner 0 is a bottom corner and corner 1 the top one above it, so the mean of
                // their heights is the middle of the rectangle.
                const auto corners = rect.WorldCorners();
                return (corners[0].y + corners[1].y) / 2;
            };
            const float words = middle(*text->object().rect());
            // Heights grow upwards: the bottom edge of the glyph must lie above the top of the
            // drawn text, and on the next line the bottom of the text above the top edge of the
            // button.
            EXPECT_GT(mark->rect()->WorldCorners()[0].y, words + text->TextBounds().height / 2);
            EXPECT_GT(words - text->TextBounds().height / 2, Part(dialog, "close")->rect()->WorldCorners()[1].y);
        }
        DialogManager::AllCloseDialog();
        engine.StepFrames(kSettle);
    }
}

TEST_F(Dialogs, ARefusedNameOfSpacesAloneIsShownBetweenQuotationMarks) {
    // The names are three ordinary spaces and two ideographic ones, so a check that knew ASCII
    // blanks alone would miss the second.
    for (const std::string name : {"   ", "\u3000\u3000"}) {
        // True means that the name was refused and that a dialog saying so was opened, which is
        // then the last in the list.
        EXPECT_TRUE(NameRules::CheckInputText(name, [] {}, NameRules::NameType::UserName));
        const auto dialog = DialogManager::Instance().DialogList().back();
        const std::string shown = Part(dialog, "message")->GetComponent<Text>()->text();
        const std::string firstLine = shown.substr(0, shown.find('\n'));
        // The name itself is all blanks, so something is left after trimming only if the first
        // line holds visible characters around it. The next check asks for the name unshortened.
        EXPECT_NE(TrimmedView(firstLine), "") << shown;
        EXPECT_TRUE(Contains(firstLine, name)) << shown;
        DialogManager::AllCloseDialog();
        engine.StepFrames(kSettle);
    }
}

TEST_F(Dialogs, TheTopmostIsFoundByItsPlaceInItsLayer) {
    // With nothing open the back key is not taken.
    EXPECT_FALSE(DialogManager::CheckCloseDialog());
    const auto error = DialogManager::CreateErrorDialog();
    const auto first = DialogManager::CreateDialog();
    // Both dialogs are the first in their own layers, so their places are equal and the one opened
    // earlier, the error, wins.
    EXPECT_EQ(DialogManager::GetActiveDialog(), error);
    const auto second = DialogManager::CreateDialog();
    // The second normal dialog stands one place higher in its layer than the error does in its
    // own, so it comes out on top. Asking for the error category still finds the error.
    EXPECT_EQ(DialogManager::GetActiveDialog(), second);
    EXPECT_EQ(DialogManager::GetActiveDialog(DialogBase::Categorize::Error), error);
    DestroyNow(error->object());
    // One dialog is destroyed and the other merely hidden. Both must be passed over, which leaves
    // the first.
    second->object().SetActive(false);
    EXPECT_EQ(DialogManager::GetActiveDialog(), first);
}

TEST_F(Dialogs, CloseAllTakesHiddenOnesTooAndCallsNothing) {
    const auto hidden = DialogManager::CreateImageDialog(DialogSizeType::S);
    // Closing an image dialog hides it and keeps the object, so at this point it is out of sight
    // but still there to be collected.
    hidden->Close();
    const auto shown = DialogManager::CreateDialog();
    shown->_closeCallback = [] { ADD_FAILURE(); };
    DialogManager::AllCloseDialog();
    // The manager reports nothing open as soon as the call returns, while the objects themselves
    // are checked one frame later.
    EXPECT_FALSE(DialogManager::IsOpenDialog());
    engine.Step();
    EXPECT_FALSE(hidden || shown);
}

TEST_F(Dialogs, OneWithoutAFadeOpensAndGoesInsideTheCall) {
    // Built from bare markup, this dialog has no fade component. No frame is stepped in the test,
    // so both callbacks must have run inside Open and Close.
    const auto dialog = DialogManager::CreateDialogManager().Place(Build("<Panel><DialogBase/></Panel>"));
    dialog->_openCallback = [&] { answers.push_back(1); };
    dialog->_closeCallback = [&] { answers.push_back(2); };
    dialog->Open();
    dialog->Close();
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_FALSE(DialogManager::IsOpenDialog());
}

TEST_F(Dialogs, AFeatureDialogFillsTheLayerOfItsRenderMode) {
    enum class Mode { Fixed, Stretch };
    // The mode picks the parent: Stretch goes under "Dialogs" and Fixed under "FixedDialogs",
    // where the dialog measures 750 by 1334.
    EXPECT_EQ(DialogManager::CreateTutorialConfirmDialog(Mode::Stretch)->object().parent()->name(), "Dialogs");
    const auto dialog = DialogManager::CreateTutorialConfirmDialog(Mode::Fixed);
    EXPECT_EQ(dialog->object().parent()->name(), "FixedDialogs");
    EXPECT_EQ(dialog->object().rect()->size(), Vec2(750, 1334));

    dialog->CreateDialog("Guide", "Play it?", [&] { answers.push_back(0); }, [&] { answers.push_back(1); });
    TapPart(dialog, "yes");
    TapPart(dialog, "yes");
    // The second tap on yes is dropped, but the back key still runs the other callback afterwards,
    // so the answers are 0 and then 1.
    dialog->BackKeyClose();
    EXPECT_THAT(answers, ElementsAre(0, 1));
}

TEST_F(Dialogs, AViewingDialogHoldsContentInEitherFrame) {
    UseHub();
    const auto dialog = DialogManager::CreateDialogViewingContent("HO_BTN_04", {}, DialogSizeType::L);
    const auto content = dialog->SetViewContent(Build("<Panel/>"));
    dialog->SetWindowStyle(ViewingContentDialog::WindowStyle::Max);
    EXPECT_EQ(Part(dialog, "window")->GetComponent<Image>()->sprite(), LoadCommonSprite("ui07012_WindowS"));
    TapPart(dialog, "close");
    // Measured after the tap on close but before any frame, so the content must still be laid out
    // while the dialog is on its way out.
    EXPECT_GT(content->rect()->height(), 700);
    engine.StepFrames(kSettle);
    // The content belongs to the dialog once it is set, and its reference turns null when the
    // dialog is destroyed.
    EXPECT_FALSE(content);
}

TEST_F(Dialogs, AnImageDialogTurnsPagesAndReusesThem) {
    const auto sprite = Resources::Load<Sprite>("Texture/Common/CommonAtlas/btn_10");
    const auto dialog = DialogManager::CreateImageDialog(DialogSizeType::M);
    const auto view = dialog->object().GetComponentInTree<ScrollView>();
    // Lets the page turn settle and then spells the arrows present: "<" for a way back, ">" for a
    // way on, both on a middle page and neither on a single one.
    const auto arrows = [&] {
        engine.StepFrames(kSettle);
        return std::string(Part(dialog, "previous") ? "<" : "") + (Part(dialog, "next") ? ">" : "");
    };

    dialog->CreateCloseDialog("One", {sprite}, Record());
    EXPECT_EQ(arrows(), "");
    EXPECT_FALSE(view->horizontal);
    TapPart(dialog, "close");
    // No frame is stepped after the tap, so the image dialog must count as closed at once. The
    // same object is then filled again below.
    EXPECT_FALSE(DialogManager::IsOpenDialog());

    dialog->CreateCloseDialog("Three", {sprite, sprite, sprite});
    EXPECT_EQ(arrows(), ">");
    TapPart(dialog, "next");
    EXPECT_EQ(arrows(), "<>");
    // Turning one page moves the content left by the width of the viewport, give or take a pixel.
    EXPECT_NEAR(view->content()->anchoredPosition().x, -view->viewport()->width(), 1);

    dialog->CreateYesNoDialog("Two", {sprite, sprite}, Record());
    // The dialog was left on its second page. A lone ">" shows that filling it again goes back to
    // the first.
    EXPECT_EQ(arrows(), ">");
    TapPart(dialog, "next");
    EXPECT_EQ(arrows(), "<");
    // Two pictures are shown, yet three children remain: the pages made for the previous filling
    // are kept for later use.
    EXPECT_EQ(view->content()->object().childCount(), 3);
}

TEST_F(Dialogs, AnErrorDialogIsRefittedAndHidesAfterItsClip) {
    const auto dialog = Placed<ErrorDialog>("ui/dialogs/error");
    SetField(dialog, "_scaler", canvas->GetComponent<ScreenScaler>());
    // The second visit runs on the same object, so a size or an alpha that built up from one
    // opening to the next would show here.
    for (int visit = 0; visit < 2; ++visit) {
        dialog->SetSize(DialogSizeType::S);
        dialog->CreateYesNoDialog("Error", "Again?", Record(), true);
        engine.StepFrames(kSettle);
        const auto window = Part(dialog, "window")->rect();
        // The sum comes to 525.6.
        EXPECT_NEAR(window->height(), 0.4f * 1334 - 20 + 40 - 28, 0.1f);
        // Vertical anchors that add up to 1, such as 0.3 and 0.7, lie evenly about the middle of
        // the parent.
        EXPECT_FLOAT_EQ(window->anchorMin().y + window->anchorMax().y, 1);
        EXPECT_EQ(EffectiveGroup(window->object()).alpha, 1);

        TapPart(dialog, "yes");
        TapPart(dialog, "yes");
        // Still active straight after the answer, the dialog becomes inactive once the frames have
        // run. It is hidden and not destroyed, so the next visit can use it.
        EXPECT_TRUE(dialog->object().active());
        engine.StepFrames(kSettle);
        EXPECT_FALSE(dialog->object().active());
    }
    EXPECT_THAT(answers, ElementsAre(0, 0));
}

TEST_F(Dialogs, ACautionStaysForAnAnswerAndCanBeOpenedAgainAfterBack) {
    const auto caution = Placed<CautionDialog>("ui/dialogs/caution");
    for (int visit = 0; visit < 2; ++visit) {
        caution->openDialog(Record());
        engine.StepFrames(kSettle);
        // This records 1 and leaves the dialog open, since the back button pressed next still
        // answers with 3. The second press on back adds nothing, which gives 1 and 3 for each
        // visit.
        TapPart(caution, "button2");
        caution->onClickBackButton();
        caution->onClickBackButton();
        engine.StepFrames(kSettle);
        EXPECT_FALSE(caution->object().active());
    }
    EXPECT_THAT(answers, ElementsAre(1, 3, 1, 3));
}

TEST_F(Dialogs, AnAlertCallsBackOnceWhileItStillShows) {
    const auto alert = Placed<SystemAlert>("ui/dialogs/system_alert");
    // Stores whether the alert is active when the callback runs, so the single 1 stands for one
    // call made while the alert still showed.
    alert->PutAlertMessage("Careful", "OK", [&] { answers.push_back(alert->object().active()); });
    TapPart(alert, "ok");
    TapPart(alert, "ok");
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(Dialogs, ACautionAndAnAlertCutALongMessageAndKeepTheirButtonsOnTheScreen) {
    std::string longest;
    // The loop stops at the first length of 2000 or more: 154 copies of 13 characters make 2002.
    while (longest.size() < 2000) {
        longest += "Lamplighters ";
    }
    const auto alert = Placed<SystemAlert>("ui/dialogs/system_alert");
    alert->PutAlertMessage(longest, "OK", [] {});
    const auto caution = Make<CautionDialog>(
        R"(<Include src="ui/dialogs/caution" message="HO_GSA_45" button2="HO_BTN_02" button3="HO_BTN_04"/>)");
    // The long text replaces the one given in the markup before the dialog opens, so the opening
    // has to fit it.
    Part(caution, "message")->GetComponent<Text>()->SetText(longest);
    caution->openDialog(Record());
    engine.StepFrames(kSettle);

    const Rect screen = ScreenBounds(canvas->object());
    // Pairing each dialog with its button names lets one loop check both. Ref<Component> is the
    // type that the alert and the caution have in common.
    for (const auto& [dialog, buttons] : {std::pair<Ref<Component>, std::vector<std::string_view>>{alert, {"ok"}},
                                          {caution, {"button1", "button2", "button3"}}}) {
        const Ref<SceneObject> message = Part(dialog, "message");
        EXPECT_LE(ScreenBounds(*message).height, 440) << dialog->object().name();
        for (const std::string_view button : buttons) {
            const Rect place = ScreenBounds(*Part(dialog, button));
            // A rectangle equals its intersection with the screen only if no part of it sticks
            // out.
            EXPECT_TRUE(screen.Intersection(place) == place) << dialog->object().name() << " " << button;
        }
    }
}

TEST_F(Dialogs, AGroupDialogCallsBackOncePerFade) {
    const auto panel = Make<CanvasGroupDialog>(
        R"(<Group active="false"><CanvasGroupDialog alphaAnim="#this"/><AlphaTween enabled="false"/></Group>)");
    panel->SetCallback([&] { answers.push_back(1); }, [&] { answers.push_back(2); });
    panel->Open();
    // Opening again while the first fade has not finished must not run the open callback a second
    // time.
    panel->Open();
    engine.StepFrames(kSettle);
    panel->onClickClose();
    engine.StepFrames(kSettle);
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_FALSE(panel->object().active());
}

} // namespace
} // namespace drevan
