/*
 * Builds one page address and passes it, with a localized title and close caption, to
 * WebViewDialogManager, without a callback for the press.
 */
#include "shell/web/caution_dialog_manager.h"

#include "api/addresses.h"
#include "data/text/localize.h"
#include "shell/web/web_view_dialog_manager.h"

namespace drevan {

SCHEMA(CautionDialogManager, HANDLERS(Open));

void CautionDialogManager::OpenDialog() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("/info/view/tokutei/"), DialogSizeType::L,
                                            Localize(TAG_CAUTION_1), Localize(TAG_CLOSE));
}

} // namespace drevan
