/*
 * Builds a small yes/no dialog whose yes button quits the game.
 */
#include "ui/dialogs/application_close_dialog.h"

#include "data/text/localize.h"
#include "engine/device/desktop.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

void OpenApplicationCloseDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    // No dialog means no question, and the game runs on.
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog("", Localize("HO_TOP_02"), Localize("HO_BTN_02"), Localize("HO_BTN_01"), [](int index) {
        // 0 is `ClickType::Yes`; no arrives as 1 and quits nothing.
        if (index == 0) {
            Desktop::Quit();
        }
    });
}

} // namespace drevan
