/*
 * Plays the page that follows a PvP fight against scripted server answers and checks what it shows
 * at each stage. The fixture writes the points before and after the fight into the shared PvP data
 * and the battle result, then starts the page; the tests step frames until its progress reaches
 * the point of interest. Points that reach the cradle's key lead to a post to pvp/treasure/open,
 * whose answer decides which cradles count as opened and which one is left on screen. Answers have
 * to be set up before Show, since the page starts running there.
 */
#include "api/records.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_result_scene.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "results/dialogs/result_dialog.h"
#include "shell/shared_objects_notices.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {
namespace {

using Progress = PvPResultScene::Progress;
using Step = PvPResultScene::CradleStep;

/// The PvP page after a won fight, with the cradle of reward row 1 (key 100) holding `before` points.
class PvpResultTest : public EventFixture {
protected:
    // The defaults describe a won fight; a test that needs another outcome changes the shared data
    // before it calls Show. The notice object is made anew here so that a test can raise its
    // reward flag.
    PvpResultTest() {
        pvp.battleWinLose = 1;
        pvp.pvpId = 1;
        NoticeHub().updateNotice = std::make_shared<UpdateNotice>();
    }

    /// Reports a fight that gained `gained` points to a cradle that had `before`, and starts the page.
    Ref<PvPResultScene> Show(int before, int gained, std::optional<int> rewardRow = 1) {
        // The current data holds the total after the fight and the past data the total before it:
        // Show(60, 60) gives 120 and 60.
        pvp.userData->pvpTreasures = {{.no = 1, .treasureId = 1, .rewardMasterId = 1, .point = before + gained}};
        // The copy has to come after the cradle list is set, because the next line needs an entry
        // 0 in it to lower.
        pvp.pastUserData = pvp.userData->Copy();
        pvp.pastUserData->pvpTreasures.at(0).point = before;
        result->gainTreasurePoint = gained;
        result->pvpTreasures.clear();
        // Without a reward row the result carries no cradle, although the shared user data still
        // has one.
        if (rewardRow) {
            result->pvpTreasures = {{.no = 1, .treasureId = 1, .rewardMasterId = *rewardRow, .point = before + gained}};
        }
        result->chainBattleStatus = PvpChainBattleStatus{.winCount = 2, .assaultLevel = 3};
        result->winCountMedalBonusPercent = 125;
        const Ref<PvPResultScene> page = Make<PvPResultScene>("pvp/result/result_page");
        page->object().SetActive(true);
        page->Init(result);
        page->DispStart();
        return page;
    }

    /// Steps until the page has left the cradle, or it opens its dialog.
    void PastCradle(const Ref<PvPResultScene>& page) {
        // The comparison relies on Progress values being declared in the order the page runs
        // through them. The dialog has to end the wait too, because the page stays in Cradle while
        // it is open.
        StepUntil([&] { return page->CurrentProgress() > Progress::Cradle || page->isDialogShown(); });
    }

    static void Tap() {
        Input::Push(InputEvent::FingerDown(0, {10, 10}));
        Input::Push(InputEvent::FingerUp(0, {10, 10}));
    }

    // A reference to the shared data, not a copy, so what a test writes here is what the page
    // reads.
    PvPDataInfo& pvp = PvP();
    std::shared_ptr<Response_pvp_battleresult> result = std::make_shared<Response_pvp_battleresult>();
};

TEST_F(PvpResultTest, TheMedalRateShowsItsDecimalsAsWritten) {
    // The percentage is divided by 100 and keeps at least one decimal but no further trailing
    // zero: 150 gives 1.5, 105 keeps its inner zero as 1.05, and 100 gives 1.0.
    for (const auto& [percent, text] :
         {std::pair{150, "1.5"}, {125, "1.25"}, {105, "1.05"}, {100, "1.0"}, {0, "0.0"}}) {
        EXPECT_EQ(PvPResultScene::MedalRateText(percent), text) << percent;
    }
}

TEST_F(PvpResultTest, AGainBelowTheKeyOpensNothingAndMovesOn) {
    // 20 + 50 = 70 stays under the key of 100, so the server is not asked to open anything.
    const Ref<PvPResultScene> page = Show(20, 50);
    PastCradle(page);
    EXPECT_FALSE(page->isDialogShown());
    EXPECT_EQ(page->openedCount(), 0);
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "point"), "70");
    server.Command("count pvp/treasure/open 0");
}

TEST_F(PvpResultTest, ASmallGainStillFillsTheGauge) {
    // 60 points over 120 frames: a whole-number step would be 0 and the gauge would never move.
    Answer("pvp/treasure/open",
           R"("subject":"Opened","body":"A cradle","openTreasures":[{"treasureId":2,"rewardMasterId":1}],)"
           R"("itemIcons":[{"category":5,"itemId":0,"amount":3}],)"
           R"("pvpTreasures":[{"no":1,"treasureId":3,"rewardMasterId":2,"point":20}])");
    // 60 + 60 = 120 passes the key of 100 once and leaves 20, the points the answer gives the next
    // cradle.
    const Ref<PvPResultScene> page = Show(60, 60);
    PastCradle(page);
    ASSERT_TRUE(page->isDialogShown()) << "the bonus dialog after one fill";
    EXPECT_EQ(page->openedCount(), 1);
    // The slot is the treasureId less one, so kind 2 is counted in slot 1 and shown by the text
    // openedCount1.
    EXPECT_EQ(page->openedBySize()[1], 1) << "a cradle of kind 2";
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "openedCount1"), "×1");
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "bonusTitle"), "Opened");
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "key"), "300") << "the new cradle at rest";
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "point"), "20");
}

TEST_F(PvpResultTest, TwoFillsShowTheirCradlesInTurnAndTheBonusDialogHoldsThePage) {
    Answer("pvp/treasure/open",
           R"("openTreasures":[{"treasureId":1,"rewardMasterId":1},{"treasureId":1,"rewardMasterId":1}],)"
           R"("pvpTreasures":[{"no":1,"treasureId":1,"rewardMasterId":1,"point":30}])");
    // 50 + 180 = 230 fills the key of 100 twice and leaves 30. One answer lists both opened
    // cradles, both of kind 1, so slot 0 ends at 2.
    const Ref<PvPResultScene> page = Show(50, 180);
    PastCradle(page);
    ASSERT_TRUE(page->isDialogShown());
    EXPECT_EQ(page->openedBySize()[0], 2);
    engine.StepFrames(30);
    EXPECT_EQ(page->CurrentProgress(), Progress::Cradle) << "the page waits for the dialog";
    DialogManager::AllCloseDialog();
    // The bonus dialog is a component in the page's own tree and is closed there directly; after
    // that the page has to leave Cradle.
    Ref<SceneObject>(page->object())->FindInTree("bonus")->GetComponent<ResultDialog>()->Close();
    StepUntil([&] { return page->CurrentProgress() > Progress::Cradle; });
}

// A cradle that the server does not open, for whatever reason, leaves the page a way on.
TEST_F(PvpResultTest, ACradleThatIsNotOpenedLetsThePageGoOn) {
    Answer("pvp/treasure/open", R"("openTreasures":[])", 2);
    // 90 + 30 = 120 reaches the key, so the page does ask the server, and it has to go on although
    // no cradle comes back.
    Ref<PvPResultScene> page = Show(90, 30);
    PastCradle(page);
    EXPECT_FALSE(page->isDialogShown());
    EXPECT_EQ(page->openedCount(), 0);
    // Clears dialogs left by the first page so that they can't affect the second.
    DialogManager::AllCloseDialog();

    // An answer that opened nothing, though the key was reached.
    Answer("pvp/treasure/open", R"("openTreasures":[],"pvpTreasures":[])");
    page = Show(90, 30);
    PastCradle(page);
    EXPECT_FALSE(page->isDialogShown());

    // No cradle at all, and a cradle without a reward row: nothing to open.
    for (const std::optional<int> row : {std::optional<int>(), std::optional<int>(99)}) {
        // 500 points would pass a key of 100 several times, so a count of 0 comes from the missing
        // reward row and not from too few points.
        page = Show(0, 500, row);
        PastCradle(page);
        EXPECT_EQ(page->openedCount(), 0);
    }
    // The two posts belong to the two 90 + 30 pages; the pages without a usable row add none.
    server.Command("count pvp/treasure/open 2");
}

TEST_F(PvpResultTest, ATapAfterTheOpeningShowsTheFinalCradleAtOnce) {
    Answer("pvp/treasure/open", R"("openTreasures":[{"treasureId":3,"rewardMasterId":3}],)"
                                R"("pvpTreasures":[{"no":1,"treasureId":2,"rewardMasterId":2,"point":5}])");
    // 95 + 10 = 105 passes the key by 5, the points the answer gives the new cradle.
    const Ref<PvPResultScene> page = Show(95, 10);
    // The tap has to wait for this step, since the test is about skipping what follows the
    // opening. The comparison relies on the declared order of the steps.
    StepUntil([&] { return page->currentStep() >= Step::setting; });
    Tap();
    StepUntil([&] { return page->currentStep() == Step::Dialog || page->isDialogShown(); });
    EXPECT_EQ(page->openedBySize()[2], 1);
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "point"), "5");
    // The gain still to be counted has to drop to 0 along with the jump to the final points.
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "pointGain"), "0");
}

TEST_F(PvpResultTest, ReachedRewardsShowOneAfterAnother) {
    // The flag has to be up before the page starts, or it would have no reason to ask for rewards.
    NoticeHub().updateNotice->canGetPvPReward = 1;
    Answer("pvp/getreward", R"("reachedReward":[{"subject":"A","body":"1"},{"subject":"B","body":"2"}])");
    const Ref<PvPResultScene> page = Show(0, 10);
    StepUntil([] { return bool(DialogManager::GetActiveDialog()); });
    for (const char* subject : {"A", "B"}) {
        const auto dialog = DialogManager::GetActiveDialog().As<PvPArrivalCompensationDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(Ref<SceneObject>(dialog->object()), "subject"), subject);
        dialog->onClickClose();
        // The frames give the closed dialog time to go and the next to open; after B they leave no
        // active dialog.
        engine.StepFrames(30);
    }
    StepUntil([&] { return page->CurrentProgress() == Progress::End; });
    EXPECT_FALSE(DialogManager::GetActiveDialog());
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "rate"), "Medals ×1.25");
    // The level marks count from 0, so assault level 3 lights level2 and leaves level3 dark.
    EXPECT_TRUE(Ref<SceneObject>(page->object())->FindInTree("level2")->active());
    EXPECT_FALSE(Ref<SceneObject>(page->object())->FindInTree("level3")->active());
}

TEST_F(PvpResultTest, ALostEscapeLeavesTheTopItsResurrectionAndNoMedalRate) {
    // Overrides the won fight of the fixture. The result still carries a bonus of 125 percent, so
    // the hidden rate below is due to the loss.
    pvp.battleWinLose = 0;
    pvp.pvpBattleCategory = PvPDataInfo::PvPBattleCategory::Escape;
    BoostData expired;
    // An end time in the past reads as ended, whereas a boost that is absent altogether has its
    // text left untouched.
    expired.endUtcTime = Now() - 5;
    pvp.appearItemData = expired;
    pvp.awakeItemData = std::nullopt;
    const Ref<PvPResultScene> page = Show(0, 0);
    EXPECT_FALSE(page->BackKeyClose()) << "nothing open and no buttons yet: the result page takes the key";
    StepUntil([&] { return page->CurrentProgress() == Progress::End; });
    EXPECT_FALSE(Ref<SceneObject>(page->object())->FindInTree("rate")->active());
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "appearTime"), "Time left: \nended");
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "awakeTime"), " ") << "no boost leaves its text alone";
    // Leaving the page sets two flags in the shared data, which outlive the page.
    page->ToHome(false);
    EXPECT_TRUE(pvp.isPlayResurrectionAnim);
    EXPECT_TRUE(pvp.isRequestPvPResultAfter);
}

TEST_F(PvpResultTest, WonItemsAreShownStonesFirst) {
    // Both kinds of stone move to the front and the input order holds within each group: 1, 2, 3,
    // 4 becomes 2, 4, 1, 3.
    const auto sorted = PvPCradleBonusDialog::Sorted({{.itemId = 1, .category = int(ItemKind::Unit)},
                                                      {.itemId = 2, .category = int(ItemKind::ChargeStone)},
                                                      {.itemId = 3, .category = int(ItemKind::Medal)},
                                                      {.itemId = 4, .category = int(ItemKind::Stone)}});
    std::vector<int> order;
    for (const auto& item : sorted) {
        order.push_back(item.itemId);
    }
    EXPECT_EQ(order, (std::vector{2, 4, 1, 3}));
}

} // namespace
} // namespace drevan
