/*
 * Checks that the cache is usable and that there is room, then hands DownloadFull a callback for
 * each outcome. A failed check shows a window that leads back to the top page. What follows the
 * download depends on the mode: Title_TitleDownloadData goes on to start the loading,
 * Title_TitleDownloadFullData returns to the top page.
 */
#include "assets/archive/asset_bundle_load_manager.h"
#include "data/run/device_options.h"
#include "data/text/localize.h"
#include "engine/archives/archive_cache.h"
#include "shell/shared_objects_downloads.h"
#include "title/download/title_all_download.h"
#include "title/title_scene.h"
#include "title/title_top_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/title.h"

namespace drevan {
namespace {

constexpr int kMegabytesNeeded = 300;

/// What is cached already counts as room.
bool HasRoomToDownload() {
    // In bytes: with 120,000,000 already cached, 180,000,000 free is just enough for the
    // 300,000,000 needed.
    const int64_t needed = int64_t{kMegabytesNeeded} * 1'000'000;
    return DeviceOptions::GetInstalledStorageFreeSpaceSize() >= needed - ArchiveCache::BytesUsed();
}

} // namespace

void TitleScene::StartDownload(TransitMode mode) {
    if (!_allDownload) {
        return;
    }
    // ShowTop also sets _titleMode back to the top page. While it stayed on a download mode,
    // TitleTopManager::IsTouch would refuse the page's buttons.
    const Callback<void()> toTop = Bind([this] { ShowTop(); });
    // Where the cache cannot be made its free space cannot be told either.
    if (!ArchiveCache::IsReady()) {
        AssetBundleLoadManager::OpenUnusableCacheWindow(toTop);
        return;
    }
    if (!HasRoomToDownload()) {
        MessageBox{.size = DialogSizeType::M,
                   .title = Localize("BO_TIPS_ISC_TIT_01"),
                   .message = Localize("BO_TIPS_ISC_TXT_01", kMegabytesNeeded),
                   .buttonKey = "HO_BTN_03"}
            .Show(toTop);
        return;
    }

    const auto onAccept = Bind([this, mode] {
        TransitTo(mode);
        _allDownload->SetData(Bind(&TitleScene::OnBackClick), CreateDownloadCallback(mode));
        _topManager->IsBackKeyEnable = false;
    });
    const auto onCancel = Bind([this] {
        ShowTop();
        _topManager->IsBackKeyEnable = false;
    });
    const auto onErrorManifest = [toTop] { DownloadHub().abLoadManager->OpenErrorWindow(toTop); };
    // Switched on before DownloadFull starts, and off again by both accepting and cancelling.
    _topManager->IsBackKeyEnable = true;
    StartRoutine(
        DownloadHub().DownloadFull(mode, onAccept, CreateDownloadNoItemCallback(mode), onCancel, onErrorManifest));
}

Callback<void()> TitleScene::CreateDownloadCallback(TransitMode mode) {
    switch (mode) {
    case transit::Title_TitleDownloadData:
        // Opening the top page takes its cover off, so the loading starts only after that.
        return Bind([this] {
            ShowTop(Bind([this] {
                _topManager->HideOut(true);
                _topManager->StartLoadCallback();
            }));
        });
    case transit::Title_TitleDownloadFullData: return Bind([this] { ShowTop(); });
    default: return {};
    }
}

Callback<void()> TitleScene::CreateDownloadNoItemCallback(TransitMode mode) {
    const Callback<void()> next = CreateDownloadCallback(mode);
    // Only the full download tells the player first, and goes on from that box; the data download
    // moves straight on to the loading.
    if (mode != transit::Title_TitleDownloadFullData) {
        return next;
    }
    return [next] { MessageBox{.message = Localize("TI_DOWNLOAD_09"), .buttonKey = "HO_BTN_03"}.Show(next); };
}

} // namespace drevan
