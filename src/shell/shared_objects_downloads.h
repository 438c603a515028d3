#pragma once

#include "data/run/scene_names.h"
#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/routine.h"
#include "ui/pages/transit_mode.h"

#include <memory>

namespace drevan {

class AssetBundleLoadManager;
class IOnDemand;

/// The manifest and the downloads of archives (assets/download_hub_part.cpp). A part of the hub: see `DownloadHub()`.
struct DownloadHubPart {
    DownloadHubPart();

    NESTED_ENUM(ManifestDownloadResult, None, Running, Success, Failure);

    std::shared_ptr<AssetBundleLoadManager> abLoadManager;
    ManifestDownloadResult manifestDownloadResult = ManifestDownloadResult::None;
    bool isDownloadAssetBundle = false;

    void FixedAssetBundleURL();
    Routine DownloadManifest(bool forceRetry);
    int ListupDownloadAssetBundle(TransitMode transitMode, bool reset);
    int ListupDownloadAssetBundle(IOnDemand& onDemand);
    Routine DownloadFull(TransitMode transitMode, Callback<void()> onAccept, Callback<void()> onNoDL,
                         Callback<void()> onCancel, Callback<void()> onErrorManifest);
    Routine DownloadAssetBundleFull();
    Routine DownloadOnDemand(std::shared_ptr<IOnDemand> onDemand);
    void CleanCache();
    /// A manager afresh, for a title that starts over.
    void RenewDownloads();
    /// Whether the move from one scene to the other first downloads what the next one needs, and then makes it.
    bool ChangeSceneOnDemand(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
};

/// The hub as `DownloadHubPart`: include this header alone where a file needs no more of the hub.
DownloadHubPart& DownloadHub();

} // namespace drevan
