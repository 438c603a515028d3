/*
 * Plays the start of an order and moves on to the list of dispatches, and gives the steps the page
 * navigator's stack, so that they push and pop on the same one.
 */
#include "invasion/windows/dispatch_steps.h"

#include "assets/sound/sound_manager.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

ScreenStack& StepStack() {
    return PageNavigator::Instance().Screens();
}

void DispatchSteps::ToStart(const DispatchOrder& started) const {
    // Without an order, or with a ward number of 0 or less, the show names no ward; ward 3 shows
    // as ward 3.
    if (started && started->targetWardNum > 0) {
        startAnim->SetWard(started->targetWardNum);
    } else {
        startAnim->SetMultiWard();
    }
    Sound().PlaySe(SeId::SE_INV_01);
    InvasionContents::SetEventSystem(false);
    startAnim->Play();
    // Input went off above, and this callback is what turns it on again.
    startAnim->SetData([] { InvasionContents::SetEventSystem(true); });
    info->dispatchManager->Initialize();
    InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch, Slide::Forward);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(true);
    }
}

} // namespace drevan
