// The two windows of the batch download.

#include "assets/archive/asset_bundle_load_manager.h"
#include "data/text/localize.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace drevan {

void AssetBundleLoadManager::OpenConfirmDownloadWindow(Callback<void(int)> onClick) {
    std::string size;
    TryGetDownloadSize(size);
    const std::string message = Localize("BO_TIPS_CTN_02", size) + "\n\n\n" + Localize("BO_TIPS_CTN_01");
    // TODO(dialogs): DialogManager::CreateDialog(M), text in the middle centre, then CreateYesNoDialog(the text of
    // "HO_CONF_TIT_01", message, onClick), not resized, closable.
    Log::Warning("{}", message);
}

void AssetBundleLoadManager::OpenErrorWindow(Callback<void()> onClosed) {
    [[maybe_unused]] const Callback<void(int)> onClick = [self = Ref(this), onClosed](int) {
        // The window closes after this call, so the action must not be given it to open again.
        if (self) {
            self->_dialog = nullptr;
        }
        onClosed();
    };
    // TODO(dialogs): unless _dialog exists, DialogManager::CreateErrorDialog(M) into it; text in the middle centre,
    // then CreateCloseDialog(the texts of "BO_TIPS_FLE_TIT_01", "BO_TIPS_FLE_TXT_01" and "HO_BTN_01", onClick), not
    // resized, closable.
    Log::Warning("{}", Localize("BO_TIPS_FLE_TXT_01"));
}

void AssetBundleLoadManager::OnClickRetryButton(int) {
    Destroy(std::exchange(_dialog, nullptr));
}

} // namespace drevan
