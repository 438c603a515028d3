#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "assets/archive/asset_bundle_names.h"
#include "engine/archives/asset_request.h"

namespace drevan {

class AssetBundleManifestExManager;

/// Work on one archive, for a routine to await. It always ends, with an error if need be, unless the connection is
/// down and it is of a kind that waits for it.
class AssetBundleLoadOperation : public Operation {
public:
    explicit AssetBundleLoadOperation(std::string assetBundleName) : _assetBundleName(std::move(assetBundleName)) {}

    const std::string& assetBundleName() const { return _assetBundleName; }
    bool IsDone() const { return done(); }
    bool HasError() const { return failed(); }
    const std::string& GetError() const { return error(); }
    /// Forgets the error recorded for the archive; the operation keeps its own. Always true.
    bool TryClearError() const;

    /// Null until it is done, after an error, and when the asset is not a `T`.
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return request ? request->asset<T>() : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllAssets() const {
        return request ? request->all<T>() : std::vector<std::shared_ptr<T>>();
    }

    /// Set by the manager once the archive is open.
    std::shared_ptr<AssetRequest> request;

private:
    std::string _assetBundleName;
};

/// Whether it is a defect of the content when an asset, or its archive, does not exist.
enum class Presence { Required, Optional };

/// The owner of every downloadable archive. Each operation that it returns counts as a user of its archive until
/// `UnloadAssetBundle` is called for it, or an `ArchiveLease` for it ends.
namespace AssetBundleManager {

using OperationPtr = std::shared_ptr<AssetBundleLoadOperation>;

/// Starts the manager's work of each frame. Any other call would too.
void CreateInstance();
/// The asset server's address, without the platform folder.
void SetSourceAssetBundleURL(const std::string& absolutePath);

/// Fetches the manifest, which needs no release. When the operation ends well, the lookup is set.
OperationPtr Initialize(const std::string& manifestAssetBundleName = AssetBundleNames::AssetListABNFolder);
/// Null until a manifest has been read.
std::shared_ptr<const AssetBundleManifestExManager> AssetBundleManifestObject();
void SetAssetBundleManifestObject(std::shared_ptr<const AssetBundleManifestExManager> manifest);

/// An empty asset name means all assets of the type. Null when the archive is unknown.
OperationPtr LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, std::type_index type,
                            Presence presence = Presence::Required);
OperationPtr LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName, bool isAdditive);
/// Only fills the cache: no dependencies, and no second attempt.
OperationPtr Download(const std::string& assetBundleName);

template <class T>
OperationPtr LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName = {},
                            Presence presence = Presence::Required) {
    return LoadAssetAsync(assetBundleName, assetName, typeid(T), presence);
}

/// Ends one use. The assets that were taken stay good.
void UnloadAssetBundle(const std::string& assetBundleName);
/// Closes every open archive and forgets the manifest.
void UnloadAll();

bool TryClearError(const std::string& assetBundleName);
/// Fails every download that began more than that many seconds ago with "TimeOut", and answers how many.
int TryCancelPostponement(float postponentTime);
/// Null unless the archive and its dependencies are open; `error` then says why, or is empty while they are coming.
std::shared_ptr<Archive> GetLoadedAssetBundle(const std::string& assetBundleName, std::string* error = nullptr);

} // namespace AssetBundleManager

/// Releases an operation's archive when it goes, so that a routine that is stopped half way leaves nothing open.
class ArchiveLease {
public:
    /// For an operation that has just been started, or null.
    explicit ArchiveLease(const AssetBundleManager::OperationPtr& operation);
    ArchiveLease(const ArchiveLease&) = delete;
    ArchiveLease& operator=(const ArchiveLease&) = delete;
    ~ArchiveLease();

    /// Leaves the archive open, for somebody else to release.
    void Keep() { _generation = 0; }

private:
    std::string _name;
    int _generation;
};

namespace Utility {

/// The folder of this platform's archives on the asset server.
inline std::string GetPlatformForAssetBundles() {
    return "Android";
}

} // namespace Utility

} // namespace drevan
