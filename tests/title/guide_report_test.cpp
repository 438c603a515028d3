/*
 * Checks what a page's guides tell the server and their caller once they have been played. Records
 * go into the description manager, PlayDescriptionDisplayEvent starts them for the home page, and
 * the tests close the resulting pop-ups through HelpDialog as a player would. Dialogs and requests
 * take frames to settle, so each step waits on a condition before the next one looks at the
 * result.
 */
#include "engine/core/json.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_guides.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_confirm_dialog.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/guides/help_dialog.h"
#include "ui/pages/modes/home.h"

namespace drevan {
namespace {

using GuideReport = LoggedInFixture;

TEST_F(GuideReport, ASequencePopUpWithoutATutorialIsReportedViewedOnCloseAndNotChosenAgain) {
    LogIn();
    DescriptionManager& guides = *GuideHub().descriptionManager;
    guides.SetDescriptionDataList(
        {{.id = 7, .sequenceId = 1, .pageData = {.transitModeList = {transit::Home_HomeTop}, .isSequence = true}}});
    guides.PlayDescriptionDisplayEvent(transit::Home_HomeTop, Callback<void()>([] {}));
    StepUntil([] { return DialogManager::GetActiveDialog() != nullptr; });
    const auto dialog = DialogManager::GetActiveDialog();
    ASSERT_TRUE(dialog->object().GetComponent<HelpDialog>());
    dialog->object().GetComponent<HelpDialog>()->onClickClose();
    StepUntil([] { return DialogManager::GetActiveDialog() == nullptr; });
    // The report goes out when the pop-up closes, so the API has to settle before the server is
    // asked about it.
    StepUntil(QvApi::IsStable);

    // The reply is not read: a command that fails throws, and that fails the test.
    server.Command("count invasion/tutorial/finish 1");
    EXPECT_EQ(guides.GetPlayableSequenceDescriptionData(transit::Home_HomeTop), nullptr);
}

// A page's guides end in one word to whoever waits on them, as the fight does: the finish hook once the page's pop-ups
// are done, or, on every road where that hook never comes, the refusal.
TEST_F(GuideReport, EveryRoadOfAPagesGuidesEndsInOneWordToItsCaller) {
    LogIn();
    DescriptionManager& guides = *GuideHub().descriptionManager;
    TutorialManager& tutorials = *GuideHub().tutorialManager;
    // This is the only tutorial data, so records that name tutorial 4 have data behind them and
    // the one that names 9 has none.
    tutorials.SetTutorialDataList({std::make_shared<TutorialData>(FromJson<TutorialData>(R"({"tutorialId":4})"))});
    const auto single = [](int id, int tutorialId = -1) {
        return DescriptionDisplayData{
            .id = id, .tutorialId = tutorialId, .pageData = {.transitModeList = {transit::Home_HomeTop}}};
    };
    const auto inSequence = [](int id, bool asks, int tutorialId) {
        return DescriptionDisplayData{.id = id,
                                      .tutorialId = tutorialId,
                                      .isSkip = asks,
                                      .pageData = {.transitModeList = {transit::Home_HomeTop}, .isSequence = true}};
    };
    // The defaults describe a call that is refused at once with nothing left to close, so a row
    // names only what differs from that.
    struct Case {
        const char* name;
        std::vector<DescriptionDisplayData> records;
        bool playedBefore = false; // a first call leaves its pop-up or question open
        bool tutorialUser = false;
        int dialogsToClose = 0; // before the word comes
        bool finished = false;  // the word is the finish hook, else the refusal
        bool asking = false;    // a question is open at the end
    };
    // No two rows share an id, so a guide viewed in one row cannot count as viewed in another. A
    // sequence's pop-up ends in the refusal even after it is closed, while plain pop-ups end in
    // the finish hook: 11 and 12 are closed in turn, then finished is 1 and declined 0.
    const Case cases[] = {
        {.name = "nothing due", .records = {}, .finished = true},
        {.name = "a sequence's pop-up", .records = {inSequence(71, false, -1)}, .dialogsToClose = 1},
        {.name = "two plain pop-ups", .records = {single(11), single(12)}, .dialogsToClose = 2, .finished = true},
        {.name = "a pop-up already showing", .records = {single(21)}, .playedBefore = true},
        {.name = "a question already open", .records = {inSequence(31, true, 4)}, .playedBefore = true, .asking = true},
        {.name = "not playable", .records = {single(41)}, .tutorialUser = true},
        {.name = "asking without tutorial data", .records = {inSequence(51, true, 9)}},
        {.name = "asking", .records = {inSequence(61, true, 4)}, .asking = true},
        {.name = "a tutorial", .records = {single(81, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guides.SetDescriptionDataList(c.records);
        // No frame runs between this call and the counted one, and its own hook counts nothing, so
        // the numbers below belong to the second call alone.
        if (c.playedBefore) {
            guides.PlayDescriptionDisplayEvent(transit::Home_HomeTop, Callback<void()>([] {}));
        }
        // A false IsGashaEnd makes the player a tutorial user. It is raised again right after the
        // call, so the later rows do not inherit it.
        tutorials.IsGashaEnd = !c.tutorialUser;
        // The hooks share ownership of the counters, so one that is kept and called after this row
        // has ended still writes to live memory.
        auto finished = std::make_shared<int>(0);
        auto declined = std::make_shared<int>(0);
        guides.PlayDescriptionDisplayEvent(transit::Home_HomeTop, Callback<void()>([finished] { ++*finished; }),
                                           Callback<void()>([declined] { ++*declined; }));
        tutorials.IsGashaEnd = true;
        for (int closed = 0; closed < c.dialogsToClose; ++closed) {
            EXPECT_EQ(*finished + *declined, 0) << "while a pop-up shows";
            StepUntil([] { return DialogManager::GetActiveDialog() != nullptr; });
            const auto shown = DialogManager::GetActiveDialog();
            ASSERT_TRUE(shown->object().GetComponent<HelpDialog>());
            shown->object().GetComponent<HelpDialog>()->onClickClose();
            // The next pop-up may take over with no moment in between when none is active, so this
            // waits for the closed one to go, not for an empty screen.
            StepUntil([gone = shown->instanceId()] {
                const auto active = DialogManager::GetActiveDialog();
                return !active || active->instanceId() != gone;
            });
        }
        StepUntil(QvApi::IsStable);
        // Both counts are exact, so a word given twice fails as surely as one that never comes.
        EXPECT_EQ(*finished, c.finished ? 1 : 0);
        EXPECT_EQ(*declined, c.finished ? 0 : 1);
        const auto open = DialogManager::GetActiveDialog();
        EXPECT_EQ(open && open->object().GetComponent<TutorialConfirmDialog>(), c.asking);
        // Some rows end with a pop-up or question still open. Left there, it would satisfy the
        // next row's wait for a dialog, so it is closed and given frames to go.
        DialogManager::AllCloseDialog();
        guides.ClearDescriptionDisplayData();
        engine.StepFrames(30);
    }
}

} // namespace
} // namespace drevan
