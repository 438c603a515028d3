#include "shell/services/review_manager.h"

#include "api/boot_info.h"
#include "data/text/localize.h"
#include "engine/device/desktop.h"
#include "title/message_box.h"

namespace drevan {

SCHEMA(ReviewManager);

void ReviewManager::Open(Callback<void()> callbackClose) {
    onClose = std::move(callbackClose);
    CreateAlignedDialog(DialogSizeType::M)
        ->CreateYesNoCloseDialog("", Localize("HO_REVIEW_01"), Localize("HO_REVIEW_02"), Localize("HO_REVIEW_04"),
                                 Localize("HO_REVIEW_03"), Bind(&ReviewManager::OnClickApplicationCloseDialog));
}

void ReviewManager::OnClickApplicationCloseDialog(int index) {
    if (index == ClickType::Yes) {
        Desktop::OpenUrl(BootInfo::Get().supportUrl);
    } else if (index == ClickType::No) {
        Desktop::OpenUrl(BootInfo::Get().storeUrl);
    }
    onClose();
}

} // namespace drevan
