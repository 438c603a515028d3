#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

using ButtonLook = UiFixture;

// A button that takes no taps sinks to the ink with faded words, whatever its own style, and takes its own look
// back once it takes them; a face that draws nothing, and the words of a control inside it, keep theirs.
TEST_F(ButtonLook, ADisabledButtonTurnsFlatWithDimWordsAndTakesItsOwnLookBack) {
    const auto root = Build(R"(<Panel size="700 400">
        <Button id="go" text="Start" style="accent" anchor="top" width="300"/>
        <Button id="edit" style="icon" icon="edit" anchor="bottom-left">
          <Button id="inner" text="Inner" style="small" width="100"/>
        </Button>
        <Image id="ink" color="ink" active="false"/>
        <Image id="faded" color="#67748F" active="false"/>
      </Panel>)");
    const Color ink = root->FindChild("ink")->GetComponent<Image>()->color();
    const Color faded = root->FindChild("faded")->GetComponent<Image>()->color();
    const auto go = root->FindChild("go")->GetComponent<Button>();
    const auto face = go->GetComponent<Image>();
    const auto label = root->FindChild("go/label")->GetComponent<Text>();
    const auto edit = root->FindChild("edit")->GetComponent<Button>();
    const auto icon = root->FindInTree("icon")->GetComponent<Graphic>();
    const auto inner = root->FindInTree("inner")->FindChild("label")->GetComponent<Text>();
    const Color ownLabel = label->color();

    go->SetInteractable(false);
    edit->SetInteractable(false);
    engine.StepFrames(2);
    EXPECT_EQ(face->stateColor(), ink);
    EXPECT_EQ(label->stateColor(), faded);
    EXPECT_EQ(label->color(), ownLabel);
    EXPECT_EQ(icon->stateColor(), faded);
    EXPECT_FALSE(edit->GetComponent<Image>()->stateColor()) << "an icon button has no face to show";
    EXPECT_FALSE(inner->stateColor()) << "another control's words are its own";

    go->SetInteractable(true);
    engine.StepFrames(2);
    EXPECT_FALSE(face->stateColor());
    EXPECT_FALSE(label->stateColor());
    EXPECT_EQ(label->tint(), kWhite);
}

// A button that only looks disabled wears the locked look and still hears its taps, so that a tap on nothing to do
// can be answered; it takes its own look back as a locked one does.
TEST_F(ButtonLook, OneThatLooksDisabledWearsTheLockedLookAndStillTakesTaps) {
    const auto root = Build(R"(<Panel size="700 400">
        <Button id="all" text="Claim" style="accent" anchor="top" width="300"/>
        <Button id="locked" text="Claim" style="accent" anchor="bottom" width="300"/>
      </Panel>)");
    const auto all = root->FindChild("all")->GetComponent<Button>();
    const auto locked = root->FindChild("locked")->GetComponent<Button>();
    const auto label = [](const Ref<Button>& button) {
        return button->object().FindChild("label")->GetComponent<Text>();
    };
    int taps = 0;
    all->onClick.Add([&] { ++taps; });
    locked->SetInteractable(false);
    all->SetLooksDisabled(true);
    engine.StepFrames(2);
    EXPECT_EQ(all->GetComponent<Image>()->stateColor(), locked->GetComponent<Image>()->stateColor());
    EXPECT_EQ(label(all)->stateColor(), label(locked)->stateColor());
    EXPECT_EQ(label(all)->tint(), label(locked)->tint());
    Tap(all);
    EXPECT_EQ(taps, 1);

    all->SetLooksDisabled(false);
    engine.StepFrames(2);
    EXPECT_FALSE(all->GetComponent<Image>()->stateColor());
    EXPECT_EQ(label(all)->tint(), kWhite);
}

// In every style of the theme a locked button's face is another colour than its own, so that it never passes for
// one that takes taps.
TEST_F(ButtonLook, EveryStyleLooksOtherWhenLocked) {
    for (const char* style : {"", "accent", "danger", "small", "round", "panel", "small panel", "card"}) {
        const auto root = Build(fmt::format(R"(<Panel size="700 400"><Button text="Go" style="{}"/></Panel>)", style));
        const auto button = root->GetComponentInTree<Button>();
        const auto face = button->GetComponent<Image>();
        button->SetInteractable(false);
        engine.StepFrames(2);
        ASSERT_TRUE(face->stateColor()) << style;
        EXPECT_NE(face->stateColor(), face->fillColor.value_or(face->color())) << style;
    }
}

// A button's words are all the texts and icons on its face, whatever their names, and those named so anywhere in it;
// the words on a box of their own within it, as a badge's, keep their colours.
TEST_F(ButtonLook, ADisabledButtonDimsTheWordsOnItsFaceWhateverTheirNames) {
    const auto root = Build(R"(<Panel size="700 400">
        <Button id="mode" style="card" size="120 100">
          <Image id="frame" fillColor="clear" border="3" borderColor="accent" hittable="false">
            <Icon id="icon0" icon="send" anchor="top"/>
          </Image>
          <Text id="label0" text="Dispatch" anchor="bottom" height="30"/>
          <Image id="picture" color="raised" size="60" hittable="false">
            <Icon id="icon" icon="flag"/>
            <Text id="count" text="3"/>
          </Image>
          <Badge id="badge" text="!"/>
        </Button>
        <Image id="faded" color="#67748F" active="false"/>
      </Panel>)");
    const Color dim = root->FindChild("faded")->GetComponent<Image>()->color();
    const auto mode = root->FindChild("mode")->GetComponent<Button>();
    const auto word = [&](const char* path) { return mode->object().FindChild(path)->GetComponent<Graphic>(); };
    const auto icon = word("frame/icon0");
    icon->SetColor(kWhite); // as code lights a mode's icon
    mode->SetInteractable(false);
    engine.StepFrames(2);
    EXPECT_EQ(icon->stateColor(), dim) << "an icon on the face, under a frame that draws no box";
    EXPECT_EQ(word("label0")->stateColor(), dim);
    EXPECT_EQ(word("picture/icon")->stateColor(), dim) << "one named so, on a picture";
    EXPECT_FALSE(word("picture/count")->stateColor()) << "other words on a picture of their own";
    EXPECT_FALSE(word("frame")->stateColor()) << "a frame is no word";

    mode->SetInteractable(true);
    engine.StepFrames(2);
    EXPECT_FALSE(icon->stateColor());
    EXPECT_FALSE(word("label0")->stateColor());
    EXPECT_EQ(icon->color(), kWhite);
}

// An icon button keeps its words clear of its frame, and a label too long for the room shrinks to fit it.
TEST_F(ButtonLook, AnIconButtonsLabelKeepsClearOfItsFrame) {
    const auto root = Build(R"(<Panel size="700 400">
        <Button id="sort" icon="sort" text="Rarity, then level, then name" width="240"/>
      </Panel>)");
    engine.StepFrames(2);
    const Rect button = ScreenBounds(*root->FindChild("sort"));
    const auto label = root->FindInTree("label")->GetComponent<Text>();
    const Rect room = ScreenBounds(label->object());
    EXPECT_GE(room.x - button.x, 14 + 40 + 10) << "the padding, the icon and the gap before the label";
    EXPECT_GE(button.max().x - room.max().x, 14.0f);
    EXPECT_LT(label->shownSize(), label->fontSize());
    EXPECT_LE(label->TextBounds().width, room.width + 0.5f);
}

} // namespace
} // namespace drevan
