#include "ui/dialogs/caution_dialog_manager.h"

namespace drevan {

SCHEMA(CautionDialogManager, HANDLERS(Open));

void CautionDialogManager::OpenDialog() {
    // TODO(web-dialogs): WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("/info/view/tokutei/"),
    // DialogSizeType::L, Localize(TAG_CAUTION_1), Localize(TAG_CLOSE), nullptr, nullptr)
}

} // namespace drevan
