/*
 * Decides from the transit mode alone whether a tutorial may play on a page.
 */
#include "ui/guides/tutorial_steps.h"

#include "ui/pages/modes/story.h"
#include "ui/pages/modes/title.h"

namespace drevan {

bool TutorialSteps::isTutorialPlayPage(TransitMode transitMode) {
    using namespace transit;
    // A range test: it rests on the declared order of the modes, so one added between these two
    // counts as before the login.
    const bool beforeLogin = transitMode >= Title_TitleTop && transitMode <= Title_BootInputUserName;
    return !beforeLogin && transitMode != Title_TitleDownloadData && transitMode != Title_BootMaintenance &&
           transitMode != Title_BootNewVersion && transitMode != Title_TitleDownloadFullData &&
           transitMode != Story_GamePrologue;
}

} // namespace drevan
