#pragma once

#include <optional>

#include "assets/archive/asset_bundle_manager.h"
#include "engine/scene/component.h"

namespace drevan {

/// Loads a template from an archive when it starts, and puts a copy under its own object.
class AssetBundleInstantiate : public Component {
public:
    std::string assetBundleName;
    std::string assetName;
    bool autoDownloadOnStart = true;
    bool autoInstantiateOnStart = true;
    bool autoRelaseOnDestroyed = true;
    Ref<SceneObject> instance;

    /// Null when the archive is unknown. It stays open for as long as this component lives.
    AssetBundleManager::OperationPtr StartDownload();

private:
    COMPONENT(AssetBundleInstantiate, Component);
    void OnBegin() override;
    void OnDestroy() override;
    Routine Load();

    std::optional<ArchiveLease> _lease;
};

} // namespace drevan
