/*
 * Shows a dialog with three buttons and reports back once one is chosen. Open stores the caller's
 * callback, and the dialog's answer comes to OnClickApplicationCloseDialog, which may open a web
 * page first.
 */
#include "shell/services/review_manager.h"

#include "api/boot_info.h"
#include "data/text/localize.h"
#include "ui/dialogs/message_box.h"
#include "ui/web/web_page.h"

namespace drevan {

SCHEMA(ReviewManager);

void ReviewManager::Open(Callback<void()> callbackClose) {
    // Stored before the dialog is made, since the answer runs it. A second Open replaces it.
    onClose = std::move(callbackClose);
    CreateAlignedDialog(DialogSizeType::M)
        ->CreateYesNoCloseDialog("", Localize("HO_REVIEW_01"), Localize("HO_REVIEW_02"), Localize("HO_REVIEW_04"),
                                 Localize("HO_REVIEW_03"), Bind(&ReviewManager::OnClickApplicationCloseDialog));
}

void ReviewManager::OnClickApplicationCloseDialog(int index) {
    if (index == ClickType::Yes) {
        OpenWebPage(BootInfo::Get().supportUrl);
    } else if (index == ClickType::No) {
        OpenWebPage(BootInfo::Get().storeUrl);
    }
    // Stands outside the branches, so the caller goes on even when the third button opened no
    // page.
    onClose();
}

} // namespace drevan
