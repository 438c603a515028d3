/*
 * Points the archive system at its server, fetches the manifest and runs the archive downloads for
 * the hub. Progress is kept in two of its fields, `manifestDownloadResult` and
 * `isDownloadAssetBundle`, which let a later call return at once when the work is already done.
 */
#include "api/addresses.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/archives/archive_cache.h"
#include "shell/shared_objects.h"

namespace drevan {

void SharedObjects::FixedAssetBundleURL() {
    AssetBundleManager::SetSourceAssetBundleURL(QvApi::GetAssetBundleUrl(0));
}

Routine SharedObjects::DownloadManifest(bool forceRetry) {
    // Only a success is remembered: after a failure the next call fetches again, even without
    // `forceRetry`.
    if (!forceRetry && manifestDownloadResult == ManifestDownloadResult::Success) {
        co_return;
    }
    manifestDownloadResult = ManifestDownloadResult::Running;
    co_await Until(ArchiveCache::IsReady);
    const auto operation = AssetBundleManager::Initialize();
    co_await operation;
    operation->TryClearError();
    manifestDownloadResult = operation->HasError() ? ManifestDownloadResult::Failure : ManifestDownloadResult::Success;
}

int SharedObjects::ListupDownloadAssetBundle(IOnDemand& onDemand) {
    return abLoadManager->ListupDownloadAssetBundle(onDemand);
}

Routine SharedObjects::DownloadAssetBundleFull() {
    if (isDownloadAssetBundle) {
        co_return;
    }
    // Taken before the wait, so that the check below asks about this very manager and not about
    // the one `abLoadManager` holds by then.
    const Ref<AssetBundleLoadManager> downloads = abLoadManager.get();
    co_await downloads->DownloadAll();
    // A reboot ends the run early, by replacing its manager.
    if (downloads) {
        isDownloadAssetBundle = true;
    }
}

Routine SharedObjects::DownloadOnDemand(std::shared_ptr<IOnDemand> onDemand) {
    if (ListupDownloadAssetBundle(*onDemand) > 0) {
        // Cleared first: after an earlier full run the flag is still set, and the call below would
        // return without fetching the archives just listed.
        isDownloadAssetBundle = false;
        co_await DownloadAssetBundleFull();
    }
}

void SharedObjects::CleanCache() {
    abLoadManager->CleanCache();
}

} // namespace drevan
