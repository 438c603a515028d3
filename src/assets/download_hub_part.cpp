/*
 * Runs the downloads that the game needs before play and on demand. DownloadFull is the title's
 * path: it fetches the manifest, lists what is lacking, asks the player, downloads, and then loads
 * the master data from the archives. The flag isDownloadAssetBundle links the steps: it says that
 * the listed archives are present, and both the download and the loading of tables depend on it.
 */
#include "api/addresses.h"
#include "api/api_run_manager.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/ondemand/on_demand_manager.h"
#include "data/save/save_data.h"
#include "engine/archives/archive_cache.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_pvp.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/pages/modes/title.h"

namespace drevan {

DownloadHubPart::DownloadHubPart() : abLoadManager(std::make_shared<AssetBundleLoadManager>()) {}

void DownloadHubPart::RenewDownloads() {
    // Dropping the old manager also tells a download still waiting in DownloadAssetBundleFull that
    // it was cut short.
    abLoadManager = std::make_shared<AssetBundleLoadManager>();
    abLoadManager->Initialize();
}

bool DownloadHubPart::ChangeSceneOnDemand(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    if (!OnDemandManager::IsOnDemand(currentScene, targetScene)) {
        return false;
    }
    OnDemandManager::Instance().OnDemand(targetScene, std::make_shared<OnDemand::HookSceneCallback>(targetScene));
    // True means that the on-demand manager has taken over the change to the target scene.
    return true;
}

void DownloadHubPart::FixedAssetBundleURL() {
    AssetBundleManager::SetSourceAssetBundleURL(QvApi::GetAssetBundleUrl(0));
}

Routine DownloadHubPart::DownloadManifest(bool forceRetry) {
    if (!forceRetry && manifestDownloadResult == ManifestDownloadResult::Success) {
        co_return;
    }
    // A cache that cannot be made is no reason to wait: the download says where it should be.
    if (!ArchiveCache::IsReady()) {
        manifestDownloadResult = ManifestDownloadResult::Failure;
        co_return;
    }
    manifestDownloadResult = ManifestDownloadResult::Running;
    const auto operation = AssetBundleManager::Initialize();
    co_await operation;
    // This has to come before HasError, so that an error which can be cleared does not count as a
    // failure.
    operation->TryClearError();
    manifestDownloadResult = operation->HasError() ? ManifestDownloadResult::Failure : ManifestDownloadResult::Success;
}

int DownloadHubPart::ListupDownloadAssetBundle(TransitMode transitMode, bool reset) {
    switch (transitMode) {
    case transit::Title_TitleDownloadFullData: return abLoadManager->ListupFullDownloadAssetBundle(reset);
    case transit::Title_TitleDownloadData: return abLoadManager->ListupBatchDLDownloadAssetBundle(reset);
    // Other transitions have nothing to list, and DownloadFull then takes its branch without a
    // download.
    default: return 0;
    }
}

int DownloadHubPart::ListupDownloadAssetBundle(IOnDemand& onDemand) {
    return abLoadManager->ListupDownloadAssetBundle(onDemand);
}

Routine DownloadHubPart::DownloadFull(TransitMode transitMode, Callback<void()> onAccept, Callback<void()> onNoDL,
                                      Callback<void()> onCancel, Callback<void()> onErrorManifest) {
    const Ref<ApiRunManager> indicator = &ApiRunManager::Instance();
    co_await indicator->WaitForIndicatorOff();
    indicator->DemoIndicator(true);
    // Forced, so a manifest from an earlier success is fetched again.
    co_await DownloadManifest(true);
    indicator->DemoIndicator(false);
    // An unusable cache also leaves the result at Failure, so it is tested first to get its own
    // window rather than the general error.
    if (!ArchiveCache::IsReady()) {
        AssetBundleLoadManager::OpenUnusableCacheWindow(onCancel);
        co_return;
    }
    if (manifestDownloadResult != ManifestDownloadResult::Success) {
        abLoadManager->OpenErrorWindow(onErrorManifest);
        co_return;
    }

    if (ListupDownloadAssetBundle(transitMode, true) > 0) {
        // Max stands for "not answered yet". The window's callback shares ownership of the value,
        // so it can still write to it if this routine has gone.
        const auto answer = std::make_shared<ClickType>(ClickType::Max);
        abLoadManager->OpenConfirmDownloadWindow([answer](int button) { *answer = ClickType(button); });
        co_await Until([answer] { return *answer != ClickType::Max; });
        if (*answer != ClickType::Yes) {
            // The listing has already queued requests, which a refusal has to take back.
            abLoadManager->ResetWillBeRequests();
            onCancel();
            co_return;
        }
        onAccept();
        co_await Seconds(0.1f);
        co_await DownloadAssetBundleFull();
    } else {
        onNoDL();
        isDownloadAssetBundle = true;
    }

    try {
        // After a download that was cut short the flag is still false, and the tables are left
        // alone.
        if (isDownloadAssetBundle) {
            co_await MasterDataHub().LoadAndInitializeMasterData();
        }
    } catch (const std::exception& error) {
        // The title waits for the tables, so it has to be told that they will not come.
        Log::Warning("the master data cannot be loaded: {}", error.what());
        abLoadManager->OpenErrorWindow(onErrorManifest);
    }
}

// Loads the tables one after another and raises the flag only at the end. If a step throws, the
// flag stays false and the next call starts again from the first table.
Routine MasterDataHubPart::LoadAndInitializeMasterData() {
    if (isMasterDataLoaded) {
        co_return;
    }
    co_await LoadGeneralTables();
    co_await LoadQuestTables();
    co_await PvPHub().LoadPvPTables();
    co_await AreaFightHub().LoadAreaFightTables();
    co_await BattleDataHub().LoadMotionScripts();
    co_await LoaderHub().LoadAndInitializeTexture();
    co_await AssetBundleLoadManager::LoadLocalizedStringTable(SaveData::Get().ABNLanguage());
    isMasterDataLoaded = true;
}

Routine DownloadHubPart::DownloadAssetBundleFull() {
    if (isDownloadAssetBundle) {
        co_return;
    }
    // A Ref rather than a shared pointer, because it must not keep a replaced manager alive: the
    // test after the wait relies on its becoming empty.
    const Ref<AssetBundleLoadManager> downloads = abLoadManager.get();
    co_await downloads->DownloadAll();
    // A reboot ends the run early, by replacing its manager.
    if (downloads) {
        isDownloadAssetBundle = true;
    }
}

Routine DownloadHubPart::DownloadOnDemand(std::shared_ptr<IOnDemand> onDemand) {
    if (ListupDownloadAssetBundle(*onDemand) > 0) {
        // An earlier download has usually left the flag set, and DownloadAssetBundleFull would
        // return at once. It is set again when the run completes.
        isDownloadAssetBundle = false;
        co_await DownloadAssetBundleFull();
    }
}

void DownloadHubPart::CleanCache() {
    abLoadManager->CleanCache();
}

} // namespace drevan
