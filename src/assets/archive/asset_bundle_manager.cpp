/*
 * Turns requests for archives into operations that end in a later update. A request starts its
 * archive in the shared table and queues an operation; at each update the table moves on, and each
 * waiting operation gets its open archive, fails with the table's error, or waits on. Asset and
 * scene requests then start further work, whose end `Follow` passes to the operation. The table
 * tracks the uses of an archive, so a load or download needs a matching release, by
 * `UnloadAssetBundle` or an `ArchiveLease`. The manifest sits in the same table and decides what
 * is reported as missing.
 */
#include "assets/archive/asset_bundle_manager.h"

#include "assets/archive/archive_table.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "data/save/save_data.h"
#include "engine/archives/missing_assets.h"
#include "engine/archives/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "shell/shared_objects_downloads.h"

namespace drevan {
namespace {

using AssetBundleManager::OperationPtr;
using OnOpen = Callback<void(const OperationPtr&, const std::shared_ptr<Archive>&)>;

/// The table of archives, and the operations that wait for one to open.
class Archives : public Service {
public:
    // The caller has to start the archive in the table first, or there is nothing to wait for.
    // `onOpen` never runs inside this call, only in a later update, so the caller can take its
    // lease before anything happens.
    OperationPtr WhenOpen(const std::string& name, OnOpen onOpen) {
        _waiting.push_back({std::make_shared<AssetBundleLoadOperation>(name), std::move(onOpen)});
        return _waiting.back().operation;
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Update) {
            return;
        }
        // Done first, so that the lookups below see this frame's state of the table.
        table.Update();
        // The member is emptied before the loop, so a callback that starts another load appends to
        // the new list and does not disturb the iteration.
        for (const Waiter& waiter : std::exchange(_waiting, {})) {
            const ArchiveTable::Lookup found = table.Find(waiter.operation->assetBundleName());
            if (found.archive) {
                // The waiter is not queued again, so `onOpen` has to see to it that the operation
                // ends.
                waiter.onOpen(waiter.operation, found.archive);
            } else if (!found.error.empty()) {
                waiter.operation->Fail(found.error);
            } else {
                _waiting.push_back(waiter);
            }
        }
    }

    ArchiveTable table;

private:
    struct Waiter {
        OperationPtr operation;
        OnOpen onOpen;
    };

    std::vector<Waiter> _waiting;
};

ArchiveTable& Table() {
    return GetService<Archives>().table;
}

/// Makes `operation` end as `work` does.
void Follow(const OperationPtr& operation, const std::shared_ptr<Operation>& work) {
    // The operation owns the request, and the request keeps this callback. Owning pointers here
    // would close a cycle, and neither would be freed. If nobody holds the operation any more, the
    // result is dropped.
    work->Then([weak = std::weak_ptr(operation), &work = *work] {
        if (const auto awaited = weak.lock()) {
            work.failed() ? awaited->Fail(work.error()) : awaited->Finish();
        }
    });
}

void ReadManifest(const OperationPtr& operation, const std::shared_ptr<Archive>& archive) {
    const std::string& name = operation->assetBundleName();
    // Ends the use that `Initialize` began. The `archive` pointer still serves for the load below.
    Table().Release(name);
    try {
        const auto text = archive->Load<TextAsset>(name.substr(name.rfind('/') + 1));
        if (!text) {
            throw std::runtime_error(name + " holds no manifest.");
        }
        Table().manifest = AssetBundleManifestExManager::Create(AssetBundleManifestEx::Import(text->bytes),
                                                                static_cast<int>(SaveData::Get().Language()));
    } catch (const std::exception& error) {
        // An exception that left the update loop would lose the waiters not yet looked at, so it
        // ends here. The earlier manifest stays in place, since the new one is assigned only after
        // it has been built.
        Log::Warning("cannot read the manifest: {}", error.what());
        operation->Fail(error.what());
    }
    operation->Finish();
}

bool IsAdmitted(const std::string& name) {
    AssetBundleLoadManager& downloads = *DownloadHub().abLoadManager;
    return downloads.IsValidAssetBundle(name) || downloads.SafeAddValidAssetBundle(name);
}

} // namespace

bool AssetBundleLoadOperation::TryClearError() const {
    return AssetBundleManager::TryClearError(_assetBundleName);
}

ArchiveLease::ArchiveLease(const OperationPtr& operation)
    : _name(operation ? operation->assetBundleName() : ""), _generation(Table().GenerationOf(_name)) {}

// Releases only while the generation is the one read at the start; another number means that this
// lease's use is no longer the one on record. 0, as `Keep` sets it, means nothing to release.
// `FindService` may find no service, and then the lease just ends.
ArchiveLease::~ArchiveLease() {
    Archives* archives = FindService<Archives>();
    if (archives && _generation != 0 && _generation == archives->table.GenerationOf(_name)) {
        archives->table.Release(_name);
    }
}

namespace AssetBundleManager {

void CreateInstance() {
    GetService<Archives>();
}

void SetSourceAssetBundleURL(const std::string& absolutePath) {
    Table().baseUrl = fmt::format("{}/{}/", absolutePath, Utility::GetPlatformForAssetBundles());
}

OperationPtr Initialize(const std::string& manifestAssetBundleName) {
    Table().StartManifest(manifestAssetBundleName);
    return GetService<Archives>().WhenOpen(manifestAssetBundleName, ReadManifest);
}

std::shared_ptr<const AssetBundleManifestExManager> AssetBundleManifestObject() {
    return Table().manifest;
}

void SetAssetBundleManifestObject(std::shared_ptr<const AssetBundleManifestExManager> manifest) {
    Table().manifest = std::move(manifest);
}

OperationPtr LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, std::type_index type,
                            Presence presence) {
    if (!IsAdmitted(assetBundleName)) {
        // Until a manifest has been read, a refused archive cannot be called missing, so nothing
        // is reported.
        if (presence == Presence::Required && Table().manifest) {
            ReportMissingAsset("the archive " + assetBundleName);
        }
        return nullptr;
    }
    Table().StartLoad(assetBundleName);
    return GetService<Archives>().WhenOpen(
        assetBundleName, [=](const OperationPtr& operation, const std::shared_ptr<Archive>& archive) {
            // A scene archive asked for everything ends without an error but with `request` still
            // null, so readers must check for that.
            if (assetName.empty() && archive->isSceneArchive()) {
                return operation->Finish();
            }
            // This only reports; the request below is still made and decides how the operation
            // ends.
            if (presence == Presence::Required && !assetName.empty() && !archive->Contains(assetName)) {
                ReportMissingAsset(fmt::format("{} of the archive {}", assetName, assetBundleName));
            }
            operation->request = assetName.empty() ? AssetRequest::ForAll(archive, type)
                                                   : AssetRequest::ForName(archive, assetName, type);
            Follow(operation, operation->request);
        });
}

OperationPtr LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
    // An unknown archive is reported, but its load is started all the same. Unlike
    // `LoadAssetAsync`, this never returns null.
    if (Table().manifest && !Table().manifest->GetData(assetBundleName)) {
        ReportMissingAsset("the archive " + assetBundleName);
    }
    Table().StartLoad(assetBundleName);
    return GetService<Archives>().WhenOpen(
        assetBundleName, [=](const OperationPtr& operation, const std::shared_ptr<Archive>& archive) {
            Follow(operation, LoadSceneFrom(*archive, levelName, isAdditive ? SceneMode::Additive : SceneMode::Single));
        });
}

OperationPtr Download(const std::string& assetBundleName) {
    Table().StartDownload(assetBundleName);
    return GetService<Archives>().WhenOpen(assetBundleName,
                                           [](const OperationPtr& operation, const auto&) { operation->Finish(); });
}

void UnloadAssetBundle(const std::string& assetBundleName) {
    Table().Release(assetBundleName);
}

void UnloadAll() {
    Table().manifest = nullptr;
    Table().CloseAll();
}

bool TryClearError(const std::string& assetBundleName) {
    Table().ClearError(assetBundleName);
    return true;
}

int TryCancelPostponement(float postponentTime) {
    return Table().CancelOlderThan(postponentTime);
}

std::shared_ptr<Archive> GetLoadedAssetBundle(const std::string& assetBundleName, std::string* error) {
    const ArchiveTable::Lookup found = Table().Find(assetBundleName);
    // `error` may be null. When it is given, it is overwritten on success too, with the lookup's
    // error text.
    if (error) {
        *error = found.error;
    }
    return found.archive;
}

} // namespace AssetBundleManager

} // namespace drevan
