// The typed loaders.

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/async_archive_loader.h"
#include "assets/loaders/portrait_asset_holder.h"
#include "data/codec/obfuscated_text.h"
#include "data/save/save_data.h"
#include "engine/archives/object_template.h"
#include "engine/archives/text_asset.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/device/services/crash_reports.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_startup.h"
#include "ui/guides/help_picture_link.h"

namespace drevan {
namespace {

/// Gives the ui's help dialog the help pictures of the player's language.
class ArchiveHelpPictureLink final : public HelpPictureLink {
public:
    // The picture name is passed on without its folder; `LoadTextureHelp` builds the archive's
    // full name from it.
    void LoadPicture(const std::string& pictureName, Callback<void(std::shared_ptr<Texture>)> loaded) override {
        AssetBundleLoadManager::LoadTextureHelp(pictureName, std::move(loaded));
    }
    void UnloadPictures() override { StartupHub().UnloadAllHelpTexture(); }
};

const HelpPictureLink::Maker helpPictures{
    []() -> std::unique_ptr<HelpPictureLink> { return std::make_unique<ArchiveHelpPictureLink>(); }};

} // namespace

// The language is read from the save data at each call, so a name that was built earlier keeps the
// old one. With a folder named xx, "language/{0}/texture/help/" becomes
// "language/xx/texture/help/".
std::string AssetBundleLoadManager::BatchingABNLanguage(const std::string& abName) {
    return Format(abName, SaveData::Get().ABNLanguage());
}

// Awaits one load, then calls `callback` with its request, or with null if there is none. The
// request belongs to the operation held here, so the callback must take the assets out during the
// call and not keep the pointer.
Routine AssetBundleLoadManager::Fetch(Wanted wanted, Fetched callback) {
    const auto operation =
        AssetBundleManager::LoadAssetAsync(wanted.archive, wanted.asset, wanted.type, wanted.presence);
    // Taken before the routine is first suspended, so that one destroyed during the wait still
    // ends its use of the archive.
    ArchiveLease lease(operation);
    // A null operation means that the archive was refused at the start. A load that fails later is
    // not logged here and only shows as null in the callback.
    if (!operation && wanted.kind) {
        CrashReports::Get().LogError(Format("Not Found {0} ({1})", wanted.kind, wanted.asset));
    }
    co_await operation;
    if (wanted.keepOpen) {
        lease.Keep();
    }
    // Null has three causes: a refused archive, a failed load, and a load that ended well without
    // a request, as a scene archive does when the asset name is empty.
    callback(operation && !operation->HasError() ? operation->request.get() : nullptr);
}

// `type` and `value` are kept by address until the load ends, so both must outlive it. True tells
// the callback that the text asset was found; if it was not, `value` stays untouched.
Routine AssetBundleLoadManager::LoadDocument(std::string archive, std::string asset, const Type& type, void* value,
                                             Callback<void(bool)> callback) {
    return LoadAsset<TextAsset>(ToLower(archive), std::move(asset),
                                [&type, value, callback](std::shared_ptr<TextAsset> text) {
                                    if (text) {
                                        ReadJson(ObfuscatedText::Decode(text->bytes), type, value);
                                    }
                                    callback(text != nullptr);
                                });
}

Routine AssetBundleLoadManager::LoadBg(std::string assetBundleName, std::string abName, Callback<void(bool)> callback) {
    const auto operation = AssetBundleManager::LoadLevelAsync(assetBundleName, abName, true);
    ArchiveLease lease(operation);
    co_await operation;
    // Only a loaded scene keeps its archive open, for the caller to release later. After an error
    // the lease ends the use.
    if (!operation->HasError()) {
        lease.Keep();
    }
    callback(!operation->HasError());
}

Routine AssetBundleLoadManager::LoadModel(std::string assetBundleName, std::string abName,
                                          Loaded<ObjectTemplate> callback) {
    return FetchKept<ObjectTemplate>(std::move(assetBundleName), std::move(abName), callback, Presence::Required,
                                     "Model");
}

Routine AssetBundleLoadManager::LoadCharactorVoice(std::string assetBundleName, std::string abName,
                                                   Callback<void(std::optional<std::string>)> callback) {
    // An empty sheet gives an empty string and a missing one gives no value, so the two can be
    // told apart.
    return LoadAsset<TextAsset>(
        std::move(assetBundleName), std::move(abName),
        [callback](std::shared_ptr<TextAsset> sheet) { callback(sheet ? std::optional(sheet->bytes) : std::nullopt); });
}

// The second name is ignored. A texture is wrapped in a generic material, a material is passed on
// as it is, and an asset of another type, or none, gives null.
Routine AssetBundleLoadManager::LoadCharacterPortrait(std::string assetBundleName, std::string,
                                                      Loaded<Material> callback) {
    return LoadAsset<Asset>(std::move(assetBundleName), "", [callback](std::shared_ptr<Asset> main) {
        const auto picture = std::dynamic_pointer_cast<Texture>(main);
        callback(picture ? PortraitAssetHolder::CreateGenericMaterial(picture)
                         : std::dynamic_pointer_cast<Material>(main));
    });
}

Routine AssetBundleLoadManager::LoadNavigationChara(int navigationId, Loaded<Texture> callback,
                                                    Callback<void()> onError) {
    // Id 7 gives the asset "navi0007" in the archive "texture/navigation/navi0007".
    const std::string name = Format("{0}{1:D4}", AssetBundleNames::TextureNavigationABNPrefix, navigationId);
    return LoadAsset<Texture>(
        Format("{0}/{1}", AssetBundleNames::TextureNavigationABN, name), name,
        [callback, onError](std::shared_ptr<Texture> picture) { picture ? callback(picture) : onError(); });
}

Routine
AssetBundleLoadManager::LoadAtlas(std::string assetBundleName,
                                  Callback<void(std::optional<std::vector<std::shared_ptr<Sprite>>>)> callback) {
    // The empty asset name asks for every sprite. A load without a request gives no value, not an
    // empty list.
    return Fetch({std::move(assetBundleName), "", typeid(Sprite)}, [callback](const AssetRequest* request) {
        callback(request ? std::optional(request->all<Sprite>()) : std::nullopt);
    });
}

Routine AssetBundleLoadManager::LoadTextureText(std::string assetBundleName, Loaded<Texture> callback) {
    // The asset is named like the last part of the path: "language/{0}/texture/text/ranking_1"
    // gives "ranking_1". Without a slash `rfind` returns npos, and npos + 1 wraps to 0, so the
    // whole name is used.
    return LoadAsset<Texture>(BatchingABNLanguage(assetBundleName),
                              assetBundleName.substr(assetBundleName.rfind('/') + 1), callback);
}

void AssetBundleLoadManager::LoadTextureHelp(const std::string& abName, Loaded<Texture> callback) {
    // Only the prefix goes through the language step. `abName` serves twice, as the end of the
    // archive's name and as the asset's name.
    ManagerHub().helpUtil->Load(BatchingABNLanguage(AssetBundleNames::TextureHelpABNPrefix) + abName, abName, callback);
}

Routine AssetBundleLoadManager::LoadAreaFightMapBg(std::string assetBundleName, std::string abName,
                                                   Loaded<Texture> callback) {
    return LoadAsset<Texture>(std::move(assetBundleName), std::move(abName), callback);
}

Routine AssetBundleLoadManager::LoadAreaFightMapGrid(std::string assetBundleName, std::string abName,
                                                     Loaded<Material> callback) {
    return LoadAsset<Material>(std::move(assetBundleName), std::move(abName), callback);
}

} // namespace drevan
