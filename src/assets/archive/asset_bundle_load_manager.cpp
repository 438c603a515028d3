/*
 * Works out which archives must be fetched by holding the manifest against the local cache list.
 * Listing records every name that the manifest knows as valid and queues those that the cache list
 * reports as changed; count and size are then read from that queue. `Initialize` has to come
 * first, as it loads the cache list used in the comparison.
 */
#include "assets/archive/asset_bundle_load_manager.h"

#include "assets/ondemand/on_demand_source.h"
#include "data/text/localized_strings.h"
#include "engine/archives/archive_cache.h"
#include "engine/archives/text_asset.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/services/crash_reports.h"

namespace drevan {
namespace {

// Throws instead of returning null, so the listing functions can use the result without a check.
std::shared_ptr<const AssetBundleManifestExManager> RequireManifest() {
    auto manifest = AssetBundleManager::AssetBundleManifestObject();
    if (!manifest) {
        throw Fault("archives cannot be listed: the manifest is missing");
    }
    return manifest;
}

} // namespace

void AssetBundleLoadManager::Initialize(Callback<void()> onErrorPause) {
    InitializeCache();
    _onErrorPause =
        onErrorPause ? onErrorPause : Bind([this] { OpenErrorWindow(Bind(&AssetBundleLoadManager::RequestResume)); });
}

void AssetBundleLoadManager::CleanCache() {
    // The list is emptied even if the folder then can't be cleared, which is only logged.
    _abCache.ClearCacheList();
    if (!ArchiveCache::Clear()) {
        Log::Warning("the download cache could not be cleared and made anew in {}", ArchiveCache::Folder().string());
    }
}

bool AssetBundleLoadManager::SafeAddValidAssetBundle(const std::string& assetBundleName) {
    const auto manifest = AssetBundleManager::AssetBundleManifestObject();
    const ABData* data = manifest ? manifest->GetData(assetBundleName) : nullptr;
    // `emplace` refuses a name that is already there, so a repeat returns false and isn't reported
    // again. The archive becomes valid but isn't queued for download.
    if (!data || !_validDataTable.emplace(assetBundleName, *data).second) {
        return false;
    }
    CrashReports::Get().LogError(Format("Not Found Valid AssetBundleList, SafeAdd ({0})", assetBundleName));
    return true;
}

int AssetBundleLoadManager::ListupFullDownloadAssetBundle(bool reset) {
    return ListupDownloadAssetBundles(reset, RequireManifest()->GetAllAssetBundles());
}

int AssetBundleLoadManager::ListupBatchDLDownloadAssetBundle(bool reset) {
    return ListupDownloadAssetBundles(reset, RequireManifest()->GetBatchDLAssetBundles());
}

int AssetBundleLoadManager::ListupDownloadAssetBundles(bool reset, const std::vector<std::string>& abNames) {
    if (reset) {
        // Both must go together: the valid table also marks what has been listed, and names left
        // in it would be skipped by the new listing.
        _validDataTable.clear();
        _willBeRequests.clear();
    }
    ListupDownloadAssetBundle(abNames);
    // Read from the queue because the call above returns 0 for an empty list, even when archives
    // from earlier listings still wait.
    return static_cast<int>(_willBeRequests.size());
}

int AssetBundleLoadManager::ListupDownloadAssetBundle(const IOnDemand& onDemand) {
    return ListupDownloadAssetBundle(onDemand.GetAssetBundles());
}

int AssetBundleLoadManager::ListupDownloadAssetBundle(const std::vector<std::string>& abNames) {
    if (abNames.empty()) {
        return 0;
    }
    const auto manifest = RequireManifest();
    for (const std::string& name : abNames) {
        const ABData* data = manifest->GetData(name);
        // The order matters: a name becomes valid before the cache is asked. Of an unknown, an
        // up-to-date and a changed archive, the last two become valid and only the last is queued.
        if (data && _validDataTable.emplace(name, *data).second && _abCache.IsChange(*data)) {
            _willBeRequests.push_back(*data);
        }
    }
    return static_cast<int>(_willBeRequests.size());
}

bool AssetBundleLoadManager::TryGetDownloadSize(std::string& strSize) const {
    uint64_t total = 0;
    for (const ABData& data : _willBeRequests) {
        total += static_cast<uint64_t>(data.m_Size);
    }
    // An empty queue needs its own text, since `GetByteString(0)` would give "0.1".
    strSize = _willBeRequests.empty() ? "0" : GetByteString(static_cast<int64_t>(total));
    return !_willBeRequests.empty();
}

std::string AssetBundleLoadManager::GetByteString(int64_t size) {
    // 1572864 bytes give "1.5", while 10000 bytes come to about 0.01 and are raised to 0.1.
    return Format("{0:0.#}", std::max(static_cast<float>(size) / 1048576.0f, 0.1f));
}

float AssetBundleLoadManager::loadProgress() const {
    // A run with nothing to fetch has made no progress, rather than a progress that is not a number.
    return _requestCount == 0 ? 0 : static_cast<float>(_loadedCount) / static_cast<float>(_requestCount);
}

Routine AssetBundleLoadManager::LoadLocalizedStringTable(std::string language) {
    return LoadAsset<TextAsset>(Format("language/{0}/string/stringtable", language), "StringTable",
                                [](std::shared_ptr<TextAsset> table) {
                                    // Without a table the texts already loaded stay in use.
                                    if (table) {
                                        LocalizedStrings::Get().LoadStringTable(table->bytes);
                                    }
                                });
}

} // namespace drevan
