#include "ui/web/web_page.h"

#include "data/text/localize.h"
#include "engine/device/desktop.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

void OpenWebPage(const std::string& url) {
    Desktop::OpenUrl(url, [url] {
        const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
        // The address may hold anything that looks like a tag.
        dialog->SetMessagePlain();
        dialog->CreateCloseDialog(Localize("UI_WEB_NOT_OPENED_TITLE"), Localize("UI_WEB_NOT_OPENED", url));
    });
}

} // namespace drevan
