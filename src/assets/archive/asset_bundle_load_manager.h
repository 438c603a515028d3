#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/archive/asset_bundle_manager.h"
#include "assets/archive/cache_list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace drevan {

class IOnDemand;
class Material;
class ObjectTemplate;
class SceneObject;
class Sprite;
class Texture;

/// Decides which archives must be downloaded and downloads them in batches. The hub has one, and a new one after each
/// reboot. Its static functions are the typed loaders, through which screens fetch one asset from an archive.
class AssetBundleLoadManager : public Tracked {
public:
    enum class State { Parallel, Cleanup, WaitOthers, Finish };
    using OnLoadSuccessCallback = Callback<void(const AssetBundleLoadOperation&)>;
    using OnLoadFailedCallback = Callback<void()>;

    /// Reads the cache list. `onErrorPause` runs when a run pauses after an error, and must lead to `RequestResume`;
    /// by default it opens the error window.
    void Initialize(Callback<void()> onErrorPause = nullptr);

    // The cache list.

    void InitializeCache() { _abCache = AssetBundleCacheManager::Load(); }
    void SaveCacheList() { _abCache.Save(true); }
    /// Forgets and deletes every downloaded archive.
    void CleanCache();

    // The archives that may be loaded.

    bool IsValidAssetBundle(const std::string& assetBundleName) const {
        return _validDataTable.contains(assetBundleName);
    }
    /// Admits an archive that no listing took. False when it is valid already or the manifest lacks it.
    bool SafeAddValidAssetBundle(const std::string& assetBundleName);

    // Listing. Each answers how many archives now wait for download, and throws when there is no manifest. A name is
    // listed only once until the next reset, whether or not it was then downloaded.

    int ListupFullDownloadAssetBundle(bool reset);
    int ListupBatchDLDownloadAssetBundle(bool reset);
    int ListupDownloadAssetBundle(const IOnDemand& onDemand);
    /// 0 for no names.
    int ListupDownloadAssetBundle(const std::vector<std::string>& abNames);
    void ResetWillBeRequests() { _willBeRequests.clear(); }

    /// False, with "0", when nothing waits.
    bool TryGetDownloadSize(std::string& strSize) const;
    /// In mebibytes, at least "0.1".
    static std::string GetByteString(int64_t size);

    // Windows.

    /// `onClick` gets the button as a `DialogBase::ClickType` value.
    void OpenConfirmDownloadWindow(Callback<void(int)> onClick);
    void OpenErrorWindow(Callback<void()> onClosed);
    /// Says where the downloads should be kept and that something other than a folder stands there.
    static void OpenUnusableCacheWindow(Callback<void()> onClosed);
    void OnClickRetryButton(int clickButton);

    // The download run.

    /// Adds a listed archive to the next run, unless it is up to date.
    void RequestLoad(const std::string& assetBundleName, OnLoadSuccessCallback success = nullptr,
                     OnLoadFailedCallback failed = nullptr);
    /// Requests every archive that waits, and runs. A run ends only when all have come, or with this object.
    Routine DownloadAll();
    Routine DownloadAllParallel();
    void RequestResume() { _isErrorPause = false; }

    int requestCount() const { return _requestCount; }
    int loadedCount() const { return _loadedCount; }
    /// 0 while nothing is requested.
    float loadProgress() const;
    bool IsFinish() const { return _isFinish; }
    State state() const { return _state; }

    // The typed loaders. Each calls back exactly once, with nothing on failure. Those marked "kept" leave the archive
    // open for the caller to release; the others release it.

    template <class T>
    using Loaded = Callback<void(std::shared_ptr<T>)>;

    /// Fills "{0}" with the language folder.
    static std::string BatchingABNLanguage(const std::string& abName);

    /// Any asset by its name and type.
    template <class T>
    static Routine LoadAsset(std::string assetBundleName, std::string abName, Loaded<T> callback,
                             Presence presence = Presence::Required) {
        return Fetch({std::move(assetBundleName), std::move(abName), typeid(T), presence}, AssetTo(callback));
    }

    /// A JSON document in a container, read onto a new `T`. A damaged one throws.
    template <class T>
    static Routine LoadObfuscatedText(std::string assetBundleName, std::string abName, Loaded<T> callback) {
        auto value = std::make_shared<T>();
        return LoadDocument(std::move(assetBundleName), std::move(abName), TypeOf<T>(), value.get(),
                            [value, callback](bool found) { callback(found ? value : nullptr); });
    }

    /// The scene is always added to the open ones. Kept.
    static Routine LoadBg(std::string assetBundleName, std::string abName, Callback<void(bool)> callback);
    /// Kept.
    static Routine LoadModel(std::string assetBundleName, std::string abName, Loaded<ObjectTemplate> callback);
    /// Kept.
    template <class Clip>
    static Routine LoadMotion(std::string assetBundleName, std::string abName, Loaded<Clip> callback) {
        return FetchKept<Clip>(std::move(assetBundleName), std::move(abName), callback, Presence::Required, "Motion");
    }
    /// Not every model has springs. Kept.
    template <class Data>
    static Routine LoadSpringModel(std::string assetBundleName, std::string abName, Loaded<Data> callback) {
        return FetchKept<Data>(std::move(assetBundleName), std::move(abName), callback, Presence::Optional);
    }
    /// Not every weapon has physics. Kept.
    template <class Data>
    static Routine LoadWeaponPhysicsDataModel(std::string assetBundleName, std::string abName, Loaded<Data> callback) {
        return LoadSpringModel<Data>(std::move(assetBundleName), std::move(abName), callback);
    }
    /// Kept.
    template <class Data>
    static Routine LoadCutScene(std::string assetBundleName, std::string abName, Loaded<Data> callback) {
        return FetchKept<Data>(std::move(assetBundleName), std::move(abName), callback, Presence::Required);
    }

    /// The bytes of a cue sheet; with no asset name, of the archive's main one.
    static Routine LoadCharactorVoice(std::string assetBundleName, std::string abName,
                                      Callback<void(std::optional<std::string>)> callback);
    /// The archive's main asset: a material, or a picture, for which a plain one is made.
    static Routine LoadCharacterPortrait(std::string assetBundleName, std::string abName, Loaded<Material> callback);
    static Routine LoadNavigationChara(int navigationId, Loaded<Texture> callback, Callback<void()> onError);
    /// Every sprite of the archive.
    static Routine LoadAtlas(std::string assetBundleName,
                             Callback<void(std::optional<std::vector<std::shared_ptr<Sprite>>>)> callback);
    /// The name may hold "{0}", and its last element names the picture.
    static Routine LoadTextureText(std::string assetBundleName, Loaded<Texture> callback);
    /// Replaces the built-in texts with the downloaded ones of `language`, if they can be had.
    static Routine LoadLocalizedStringTable(std::string language);
    /// Queued on the hub's help loader. There is no call on failure.
    static void LoadTextureHelp(const std::string& abName, Loaded<Texture> callback);

    template <class MapInfo>
    static Routine LoadAreaFightMapInfo(std::string assetBundleName, std::string abName, Loaded<MapInfo> callback) {
        return LoadObfuscatedText<MapInfo>(std::move(assetBundleName), std::move(abName), callback);
    }
    template <class MapBgInfo>
    static Routine LoadAreaFightMapBgData(std::string assetBundleName, std::string abName, Loaded<MapBgInfo> callback) {
        return LoadObfuscatedText<MapBgInfo>(std::move(assetBundleName), std::move(abName), callback);
    }
    static Routine LoadAreaFightMapBg(std::string assetBundleName, std::string abName, Loaded<Texture> callback);
    static Routine LoadAreaFightMapGrid(std::string assetBundleName, std::string abName, Loaded<Material> callback);

private:
    struct AssetBundleLoadInfo {
        OnLoadSuccessCallback onSuccessCallback;
        OnLoadFailedCallback onFailedCallback;
    };

    struct Wanted {
        std::string archive;
        std::string asset;
        std::type_index type;
        Presence presence = Presence::Required;
        bool keepOpen = false;
        /// What the crash reports are told is not found when the archive is unknown.
        const char* kind = nullptr;
    };

    /// Gets null when the load failed.
    using Fetched = Callback<void(const AssetRequest*)>;
    struct Run;

    static Routine Fetch(Wanted wanted, Fetched callback);
    static Routine LoadDocument(std::string archive, std::string asset, const Type& type, void* value,
                                Callback<void(bool)> callback);

    template <class T>
    static Fetched AssetTo(Loaded<T> callback) {
        return [callback](const AssetRequest* request) { callback(request ? request->asset<T>() : nullptr); };
    }

    template <class T>
    static Routine FetchKept(std::string archive, std::string asset, Loaded<T> callback, Presence presence,
                             const char* kind = nullptr) {
        return Fetch({std::move(archive), std::move(asset), typeid(T), presence, true, kind}, AssetTo(callback));
    }

    int ListupDownloadAssetBundles(bool reset, const std::vector<std::string>& abNames);
    void OnStartLoad();
    void OnFinshLoad();
    void AdvanceState(Run& run);
    void CollectEnded(Run& run);

    AssetBundleCacheManager _abCache;
    std::map<std::string, ABData> _validDataTable;
    std::vector<ABData> _willBeRequests;
    OrderedMap<std::string, std::vector<AssetBundleLoadInfo>> _infosTable;
    int _requestCount = 0;
    int _loadedCount = 0;
    /// The error window, until its button is pressed.
    Ref<SceneObject> _dialog;
    bool _isErrorPause = false;
    bool _isFinish = false;
    State _state = State::Parallel;
    Callback<void()> _onErrorPause;
};

} // namespace drevan
