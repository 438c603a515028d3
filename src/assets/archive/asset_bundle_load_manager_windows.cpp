// The two windows of the batch download.

#include "assets/archive/asset_bundle_load_manager.h"
#include "data/text/localize.h"
#include "engine/archives/archive_cache.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/dialogs/message_box.h"

namespace drevan {

// Only asks the question. `onClick` gets the dialog's answer, and acting on it is left to the
// caller.
void AssetBundleLoadManager::OpenConfirmDownloadWindow(Callback<void(int)> onClick) {
    std::string size;
    TryGetDownloadSize(size);
    const std::string message = Localize("BO_TIPS_CTN_02", size) + "\n\n\n" + Localize("BO_TIPS_CTN_01");
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog(Localize("HO_CONF_TIT_01"), message, std::move(onClick));
}

// While `_dialog` is set, its window is filled again, so repeated errors do not pile up windows.
// `onClosed` is called even if the manager has gone by the time of the click.
void AssetBundleLoadManager::OpenErrorWindow(Callback<void()> onClosed) {
    const Callback<void(int)> onClick = [self = Ref(this), onClosed](int) {
        // The window closes after this call, so the action must not be given it to open again.
        if (self) {
            self->_dialog = nullptr;
        }
        onClosed();
    };
    if (!_dialog) {
        _dialog = DialogManager::CreateErrorDialog(DialogSizeType::M)->object();
    }
    const auto dialog = _dialog->GetComponent<FlexibleDialog>();
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("BO_TIPS_FLE_TIT_01"), Localize("BO_TIPS_FLE_TXT_01"), Localize("HO_BTN_01"),
                              onClick);
}

// Leaves `_dialog` alone, so this window neither reuses nor replaces the error window.
void AssetBundleLoadManager::OpenUnusableCacheWindow(Callback<void()> onClosed) {
    MessageBox{.size = DialogSizeType::M,
               .title = Localize("DL_CACHE_UNUSABLE_TIT"),
               .message = Localize("DL_CACHE_UNUSABLE_TXT", ArchiveCache::Folder().string()),
               .buttonKey = "HO_BTN_03",
               .plain = true}
        .Show(std::move(onClosed));
}

void AssetBundleLoadManager::OnClickRetryButton(int) {
    // The member is cleared before the window is destroyed, so the next error creates a new window
    // and does not reach for the old one.
    Destroy(std::exchange(_dialog, nullptr));
}

} // namespace drevan
