/*
 * Sets up the asset managers that the shared hub owns, and passes the hub's calls on to them.
 * MakeAssetManagers has to run first, since the other methods use the pointers it fills. A reboot
 * empties the managers and keeps the objects themselves.
 */
#include "assets/archive/asset_bundle_manager.h"
#include "assets/loaders/async_archive_loader.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_startup.h"

namespace drevan {

void ManagerHubPart::MakeAssetManagers(SceneObject& hub) {
    // The sound manager must already be a component of the hub; the next two are added here.
    soundManager = hub.GetComponent<SoundManager>();
    bannerUtill = hub.AddComponent<BannerUtill>();
    helpUtil = hub.AddComponent<AsyncThreadHelpLoader>();
    atlasManager = std::make_shared<UIAtlasStorageManager>();
    AssetBundleManager::CreateInstance();
    soundManager->Initialize();
}

void ManagerHubPart::RebootAssets() {
    AssetBundleManager::UnloadAll();
    atlasManager->UnloadAll();
    // Preloading has to follow UnloadAll, which would otherwise drop what was just loaded.
    atlasManager->PreLoad();
    bannerUtill->UnloadAll();
    OnDemandManager::Instance().Reboot();
    helpUtil->UnloadAll();
}

void ManagerHubPart::ReleaseSceneAtlases() {
    atlasManager->UnloadScene();
}

void StartupHubPart::UnloadAllHelpTexture() {
    ManagerHub().helpUtil->UnloadAll();
}

void LoaderHubPart::PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError,
                                    Ref<CircleLoading> circleLoading) {
    ManagerHub().bannerUtill->PutImageFromUrl(url, imageBox, onError, circleLoading);
}

// This overload hands the texture to the caller instead of filling an image box, and reports a
// cancelled load separately from a failed one.
void LoaderHubPart::PutImageFromUrl(const std::string& url, Callback<void(std::shared_ptr<Texture>)> onSuccess,
                                    Callback<void()> onError, Callback<void()> onCancel,
                                    Ref<CircleLoading> circleLoading) {
    ManagerHub().bannerUtill->PutImageFromUrl(url, onSuccess, onError, onCancel, circleLoading);
}

} // namespace drevan
