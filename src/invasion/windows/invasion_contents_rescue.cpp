// The hub's part in a rescue: the ways into its steps.
#include "assets/sound/sound_manager.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/rescue/rescue_windows.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

// Shows the ward's captive units; a number the model doesn't know opens nothing. Going back closes
// the list dialog before the rescue list is asked for.
void InvasionContents::OpenCaptureCharaSelect(int wardNumber) {
    if (const auto ward = invasionInfo->GetWardByNumber(wardNumber)) {
        OpenCharaListDialog(CharaListType::Jailed, ward->dispatchStatus.GetJailedUnits(), Bind([this] {
                                CloseCharaListDialog();
                                InvasionListWindowBase::ToInvasionList(InvasionListType::Rescue, Slide::Back);
                            }));
    }
}

void InvasionContents::TransitRescue() {
    StartDispatchStep(rescueSteps->wardSelect, {});
}

// Enters the rescue at the character choice, past the ward choice that TransitRescue begins with.
// The ward therefore has to be set here, both as the model's selection and as the order's target.
void InvasionContents::OpenRescueCharaSelect(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    const auto rescue = invasionInfo->dispatchManager->GetDispatchData();
    rescue->targetWardNum = wardNumber;
    StartDispatchStep(rescueSteps->charaSelect, rescue);
}

// The ward passed in is ignored: the rescue begins with the ward choice.
void InvasionContents::OnClickRescue(const WardData&) {
    TransitRescue();
}

} // namespace drevan
