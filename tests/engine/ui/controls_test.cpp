/*
 * Drives the controls as a user would, with presses, taps, keys and typed text, and compares what
 * they show with what they report. Callbacks write into a local count, log or list, so a test sees
 * how often and in what order they ran as well as the end state. Controls with parts, such as a
 * label, a fill or a handle, get them through SetField by the member's name, so renaming such a
 * member means changing the strings here.
 */
#include "engine/device/desktop.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

using Controls = UiFixture;

TEST_F(Controls, AButtonShowsItsStateOnItsLabelAndClicksOnlyWhenOperable) {
    const auto group = Add<CanvasGroup>(canvas, {0, 0, 400, 400});
    const auto button = AddHittable<Button>(group, {0, 0, 200, 100});
    const auto label = AddText(button, {0, 0, 200, 100}, "Go");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Press({50, 50});
    EXPECT_EQ(label->tint(), button->colors().pressed);
    Lift();
    // The tint fades back over some frames, so it is read after ten of them.
    engine.StepFrames(10);
    EXPECT_EQ(label->tint(), kWhite);
    EXPECT_EQ(clicks, 1);

    // Three tries that must not click follow: the right mouse button over the button, a tap while
    // the group is off, and a tap while the button itself is off. The group is switched on again
    // before the last, so that one tests the button alone.
    Send({InputEvent::MouseMove({50, 50})});
    Strike(Key::MouseRight);
    group->interactable = false;
    Tap(button);
    group->interactable = true;
    button->SetInteractable(false);
    Tap(button);
    EXPECT_EQ(label->tint(), button->colors().disabled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonThatTakesNoTapsLendsItsFaceAndWordsItsColoursUntilItTakesThemAgain) {
    const auto button = AddHittable<Button>(canvas, {0, 0, 200, 100});
    const auto face = button->object().GetComponent<Image>();
    const auto label = AddText(button, {0, 0, 200, 100}, "Go");
    ControlColors colors = button->colors();
    // The colours differ from one another, so a label that took the face's would be noticed.
    colors.disabledFace = Color(0.2f, 0.2f, 0.2f, 1);
    colors.disabledBorder = Color(0.4f, 0.4f, 0.4f, 1);
    colors.disabledWords = Color(0.6f, 0.6f, 0.6f, 1);
    button->SetColors(colors);

    button->SetInteractable(false);
    engine.StepFrames(1);
    EXPECT_EQ(face->stateColor(), colors.disabledFace);
    EXPECT_EQ(label->stateColor(), colors.disabledWords);
    button->SetInteractable(true);
    engine.StepFrames(1);
    // Empty, not white: the override is gone and the graphic is back to its own colour.
    EXPECT_EQ(face->stateColor(), std::nullopt);
    EXPECT_EQ(label->stateColor(), std::nullopt);
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOther) {
    const auto group = Add<ToggleGroup>(canvas, {0, 0, 400, 100});
    const auto a = AddHittable<Toggle>(group, {0, 0, 100, 100});
    const auto b = AddHittable<Toggle>(group, {100, 0, 100, 100});
    const auto mark = AddBox(b, {0, 0, 50, 50});
    SetField(b, "_onLook", Ref(&mark->object()));
    std::string log;
    a->onValueChanged.Add([&](bool on) { log += on ? "a+ " : "a- "; });
    b->onValueChanged.Add([&](bool on) { log += on ? "b+ " : "b- "; });
    b->onClick.Add([&](bool) { log += "tap "; });

    a->SetIsOn(true);
    // Sets what is set already, so it logs nothing.
    a->SetIsOn(true);
    Tap(b);
    Tap(b);
    // The tap on b first turns a off, then b on, and reports the click last. The second tap clicks
    // but changes nothing, as a group does not let a tap turn off its chosen toggle.
    EXPECT_EQ(log, "a+ a- b+ tap tap ");
    EXPECT_EQ(group->chosen(), b);

    // Out of the group, b neither goes off when a comes on nor is kept on when tapped.
    b->SetGroup(nullptr);
    a->SetIsOn(true);
    EXPECT_TRUE(b->isOn());
    Tap(b);
    EXPECT_FALSE(mark->object().active());
    EXPECT_TRUE(a->isOn());
}

TEST_F(Controls, ASliderFollowsTheFingerButAGaugeLetsItThrough) {
    const auto behind = AddHittable<Button>(canvas, {0, 0, 500, 100});
    const auto slider = AddHittable<Slider>(behind, {100, 0, 200, 100});
    const auto fill = AddBox(slider, {})->object().rect();
    fill->Fill();
    SetField(slider, "_fill", fill);
    // An empty range: the value is clamped to 0, and the fill must come out as 0 wide, not as the
    // result of a division by zero.
    slider->SetRange(0, 0);
    slider->SetValue(5);
    EXPECT_EQ(fill->width(), 0);

    int clicks = 0;
    behind->onClick.Add([&] { ++clicks; });
    slider->SetRange(0, 10);
    Tap({200, 50});
    // With no handle the slider is a gauge, so the tap reaches the button behind it and the value
    // stays.
    EXPECT_EQ(std::pair(clicks, slider->value()), std::pair(1, 0.0f));

    SetField(slider, "_handle", AddBox(slider, {0, 0, 20, 20})->object().rect());
    SetField(slider, "_wholeNumbers", "true");
    // The slider spans x 100 to 300, so 46/200 of a range of 10 is 2.3, which becomes 2 in whole
    // numbers and fills 2/10 of the width, 40.
    Press({146, 50});
    EXPECT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(fill->width(), 40);
    // Past the slider's end but still over the button: the value stops at 10, and lifting there
    // does not click the button, as the drag belongs to the slider.
    MoveTo({480, 50});
    Lift();
    EXPECT_EQ(std::pair(clicks, slider->value()), std::pair(1, 10.0f));
}

TEST_F(Controls, ADropdownListsItsOptionsInFrontAndCloses) {
    const auto box = AddBox(canvas, {100, 20, 300, 60});
    // Inactive until its fields are set, so the dropdown does not come to life without its label
    // and list.
    box->object().SetActive(false);
    const auto dropdown = box->object().AddComponent<Dropdown>();
    const auto label = AddText(box, {0, 0, 300, 60}, "");
    const auto list = AddHittable<ScrollView>(box, {0, 0, 300, 400});
    const auto rows = Add<Column>(list, {});
    rows->object().rect()->Fill();
    AddText(AddHittable<Toggle>(rows, {0, 0, 300, 60}), {0, 0, 300, 60}, "");
    SetField(dropdown, "_label", label);
    SetField(dropdown, "_list", list->object().rect());
    box->object().SetActive(true);
    dropdown->SetOptions({"one", "two", "three"});
    std::vector<int> changes;
    dropdown->onValueChanged.Add([&](int index) { changes.push_back(index); });

    // There is no room below, so the three rows stand on top of it.
    Tap(dropdown);
    // The box reaches up to y 80, and the tap lands in the row just above it. That is the lowest
    // of three, so the last option, index 2.
    Tap({200, 84 + 30});
    EXPECT_EQ(label->text(), "three");
    Tap(dropdown);
    ASSERT_TRUE(dropdown->isOpen());
    // A tap elsewhere closes the list without choosing, so no second change is recorded.
    Tap({700, 1000});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(changes, std::vector{2});
}

class Typing : public UiFixture {
protected:
    // The members below are made before this body runs, so box and label exist here. The closing
    // tap starts the editing, so each test begins with the field ready for text.
    Typing() {
        box->object().SetActive(false);
        field = box->object().AddComponent<InputField>();
        SetField(field, "_label", label);
        box->object().SetActive(true);
        field->onEndEdit.Add([this](const std::string& text) { endings.push_back(text); });
        Tap(field);
    }

    // The field ends its editing when the canvas goes, after this fixture's members are gone.
    ~Typing() override { field->onEndEdit.RemoveListeners(); }

    void Type(std::string text) { Send({InputEvent::Text(std::move(text))}); }

    Ref<Image> box = AddBox(canvas, {0, 0, 200, 60});
    Ref<Text> label = AddText(box, {0, 0, 200, 60}, "");
    Ref<InputField> field;
    std::vector<std::string> endings;
};

TEST_F(Typing, LimitsCountUtf16UnitsAndFiltersSeeEachCharacter) {
    field->limit = 5;
    field->filter = [](char32_t c) { return c != 'x'; };
    Type("aあx\n😀😀b");
    // The x is filtered out and the line break dropped. The first emoji brings the count to 4
    // units and the second would make it 6, so typing stops there: even the b, which would fit, is
    // left out.
    EXPECT_EQ(field->text(), "aあ😀");
    // Steps over the whole emoji, two units, so the backspace removes the あ. That leaves 3 units,
    // room for b and c but not d.
    Strike(Key::Left);
    Strike(Key::Backspace);
    Type("bcd");
    EXPECT_EQ(label->text(), "abc😀");

    field->SetText("");
    field->accept = InputField::Accept::Integer;
    Type("-1-a2");
    // A minus counts only at the start, so the second is refused along with the letter.
    EXPECT_EQ(field->text(), "-12");
}

TEST_F(Typing, ACompositionShowsButCountsOnlyOnceCommitted) {
    Type("a");
    Send({InputEvent::Composition("にほ")});
    // Goes to the composition, not the field: the editing goes on and nothing is reported yet.
    Strike(Key::Enter);
    EXPECT_EQ(label->text(), "aにほ");
    EXPECT_EQ(field->text(), "a");
    Type("日本");
    Strike(Key::Enter);
    EXPECT_EQ(endings, std::vector<std::string>{"a日本"});
    EXPECT_FALSE(Input::textEntryArea());
}

TEST_F(Typing, ASelectionIsCutAndEscapePutsTheOldTextBack) {
    Type("harbour");
    Tap({600, 600});
    // The text held now is what Escape brings back later.
    field->Focus();
    Send({InputEvent::KeyDown(Key::Shift), InputEvent::KeyDown(Key::Left), InputEvent::KeyDown(Key::Left),
          InputEvent::KeyUp(Key::Shift)});
    Strike(Key::Cut);
    EXPECT_EQ(field->text(), "harbo");
    EXPECT_EQ(Desktop::clipboard(), "ur");
    Strike(Key::Escape);
    // The field uses up the Escape, so it does not also count as going back.
    EXPECT_FALSE(Input::backPressed());
    EXPECT_EQ(endings, (std::vector<std::string>{"harbour", "harbour"}));
}

TEST_F(Typing, TheCaretStaysInViewInALongText) {
    Type("a long line that is wider than the field");
    // The field spans x 0 to 200, so the caret stands at its right edge after typing and at its
    // left after Home.
    EXPECT_NEAR(Middle(label->object().FindChild("Caret")->rect()).x, 200, 3);
    Strike(Key::Home);
    EXPECT_NEAR(Middle(label->object().FindChild("Caret")->rect()).x, 0, 3);
}

} // namespace
} // namespace drevan
