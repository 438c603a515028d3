/*
 * Opens the in-battle dialog in its yes/no and its give-up layout, taps its parts and checks which
 * callback ran. StepFrames(kSettle) lets the dialog settle after opening and after a tap.
 */
#include "assets/sound/sound_manager.h"
#include "battle/menu/battle_dialog.h"
#include "engine/ui/controls/slider.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/screen_fixture.h"

namespace drevan {
namespace {

using testing::ElementsAre;

class BattleDialogs : public ScreenFixture {};

TEST_F(BattleDialogs, TheSlidersShowAndStoreTheVolumesAndAnAnswerIsGivenOnce) {
    // Set before the dialog is created, so the slider has a known volume to pick up.
    Sound().SetSeVolume(0.25f);
    const Ref<BattleDialog> dialog = DialogManager::CreateBattleDialog();
    ASSERT_TRUE(dialog);
    int givenUp = 0;
    dialog->CreateYesNoDialog("Leave?", "Give up", "", "", [&] { ++givenUp; }, Record());
    engine.StepFrames(kSettle);
    EXPECT_FALSE(Part(dialog, "close"));
    ASSERT_TRUE(Part(dialog, "yes"));
    const Ref<Slider> se = Part(dialog, "se")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(se->value(), 0.25f);
    se->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Sound().GetSeVolume(), 0.75f) << "a move is kept at once";

    TapPart(dialog, "no");
    // Tapped before any frame has passed since "no". The first answer wins: one No is recorded and
    // the give-up callback stays unused.
    TapPart(dialog, "yes");
    engine.StepFrames(kSettle);
    EXPECT_THAT(answers, ElementsAre(ClickType::No));
    EXPECT_EQ(givenUp, 0);
    EXPECT_FALSE(dialog);
}

TEST_F(BattleDialogs, TheGiveUpButtonGivesUpAndCloses) {
    const Ref<BattleDialog> dialog = DialogManager::CreateBattleDialog();
    int givenUp = 0;
    dialog->CreateCloseDialog("Leave?", "Give up", "", [&] { ++givenUp; }, Record());
    engine.StepFrames(kSettle);
    EXPECT_TRUE(Part(dialog, "close"));
    EXPECT_FALSE(Part(dialog, "yes"));
    TapPart(dialog, "giveUp");
    engine.StepFrames(kSettle);
    EXPECT_EQ(givenUp, 1);
    // Giving up runs its own callback and does not also report an answer, so a caller must handle
    // the two separately.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(dialog);
}

} // namespace
} // namespace drevan
