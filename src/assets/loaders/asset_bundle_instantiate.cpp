/*
 * A routine started in `OnBegin` loads the template, waits for it and places the copy at the
 * origin of this object, unrotated. `StartDownload` takes the lease on the archive, and
 * `OnDestroy` resets it.
 */
#include "assets/loaders/asset_bundle_instantiate.h"

#include "engine/archives/object_template.h"

namespace drevan {

SCHEMA(AssetBundleInstantiate,
       FIELDS(assetBundleName, assetName, autoDownloadOnStart, autoInstantiateOnStart, autoRelaseOnDestroyed));

AssetBundleManager::OperationPtr AssetBundleInstantiate::StartDownload() {
    const auto operation = AssetBundleManager::LoadAssetAsync<ObjectTemplate>(assetBundleName, assetName);
    _lease.emplace(operation);
    return operation;
}

void AssetBundleInstantiate::OnBegin() {
    if (autoDownloadOnStart) {
        StartRoutine(Load());
    }
}

Routine AssetBundleInstantiate::Load() {
    const auto operation = StartDownload();
    co_await operation;
    // An unknown archive gives a null operation, which ends here without a copy, like a failed
    // load.
    if (const auto loaded = operation ? operation->GetAsset<ObjectTemplate>() : nullptr;
        loaded && autoInstantiateOnStart) {
        instance = loaded->Instantiate(object());
        instance->SetLocalPosition(Vec3(0));
        instance->SetLocalRotation(kNoRotation);
    }
}

void AssetBundleInstantiate::OnDestroy() {
    if (autoRelaseOnDestroyed) {
        Destroy(instance);
    } else if (_lease) {
        _lease->Keep();
    }
    _lease.reset();
}

} // namespace drevan
