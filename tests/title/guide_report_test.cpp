#include "home/help/help_dialog.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_guides.h"
#include "title/guides/description_manager.h"
#include "ui/dialogs/dialog_manager.h"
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
    StepUntil(QvApi::IsStable);

    server.Command("count invasion/tutorial/finish 1");
    EXPECT_EQ(guides.GetPlayableSequenceDescriptionData(transit::Home_HomeTop), nullptr);
}

} // namespace
} // namespace drevan
