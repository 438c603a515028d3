/*
 * Loads a batch of textures through the generic holder and reports once, when the last of them has
 * loaded or failed.
 */
#include "invasion/dispatch/order_result_texture_utill.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/resource_unloader.h"

namespace drevan {

SCHEMA(OrderResultTextureUtill);

void OrderResultTextureUtill::Initialize() {
    GenericAssetsHolder::Initialize(&OrderResultTextureUtill::LoadFunc, "");
}

void OrderResultTextureUtill::LoadResultTexture(const std::vector<std::string>& assetBundleNameList,
                                                Callback<void()> onFinish) {
    // The counter is shared on the heap because loads may end after this method has returned, and
    // each copy of countOne must raise the same number. Three names with one failure count 1, 2, 3
    // and then call onFinish.
    const auto finished = std::make_shared<size_t>(0);
    const size_t total = assetBundleNameList.size();
    const auto countOne = [finished, total, onFinish] {
        if (++*finished == total) {
            onFinish();
        }
    };
    for (const std::string& name : assetBundleNameList) {
        LoadAsset(name, [countOne](std::shared_ptr<Texture>) { countOne(); }, countOne);
    }
}

Routine OrderResultTextureUtill::LoadFunc(std::string /*prefix*/, std::string assetBundleName, Loaded callback) {
    // The loader fills the language folder, takes the picture named by the last part, and lets the archive go.
    return AssetBundleLoadManager::LoadTextureText(std::move(assetBundleName), std::move(callback));
}

// The archive was let go after loading, so the texture has to be unloaded by itself.
void OrderResultTextureUtill::UnloadData(std::shared_ptr<Texture> data) {
    ResourceUnloader::Unload(data);
}

} // namespace drevan
