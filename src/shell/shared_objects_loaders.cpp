#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "home/home_data.h"
#include "lists/icons/icon_atlas_manager.h"
#include "shell/shared_objects.h"
#include "shell/util/collections.h"

namespace drevan {
namespace {

using AtlasType = UIAtlasStorageManager::AtlasType;

Routine LoadServerAtlas(std::shared_ptr<UIAtlasStorageManager> atlases, AtlasType atlasType,
                        const std::string& archive) {
    return AssetBundleLoadManager::LoadAtlas(AssetBundleLoadManager::BatchingABNLanguage(archive),
                                             [atlases, atlasType](auto sprites) {
                                                 if (sprites) {
                                                     atlases->AddServerAtlas(atlasType, *sprites);
                                                 }
                                             });
}

} // namespace

Routine SharedObjects::LoadAndInitializeTexture() {
    co_await LoadServerAtlas(atlasManager, AtlasType::Item, AssetBundleNames::TextureItemABN);
    co_await IconAtlasManager::InitEquipMaterialIconCombiner();
}

Routine SharedObjects::LoadGashaEffectTexture() {
    return LoadServerAtlas(atlasManager, AtlasType::GashaEffect, AssetBundleNames::TextureGashaABN);
}

Routine SharedObjects::LoadGashaBannerURL() {
    std::vector<std::string> urls;
    for (const auto& gasha : homeData->gashaDatas) {
        if (!bannerUtill->IsLoaded(gasha->bannerURL)) {
            ListExtensions::AddDistinct(urls, gasha->bannerURL);
        }
    }
    for (const std::string& url : urls) {
        const auto isOver = std::make_shared<bool>(false);
        const auto end = [isOver] { *isOver = true; };
        PutImageFromUrl(url, [end](std::shared_ptr<Texture>) { end(); }, end, end);
        co_await Until([isOver] { return *isOver; });
    }
}

void SharedObjects::PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError,
                                    Ref<CircleLoading> circleLoading) {
    bannerUtill->PutImageFromUrl(url, imageBox, onError, circleLoading);
}

void SharedObjects::PutImageFromUrl(const std::string& url, Callback<void(std::shared_ptr<Texture>)> onSuccess,
                                    Callback<void()> onError, Callback<void()> onCancel,
                                    Ref<CircleLoading> circleLoading) {
    bannerUtill->PutImageFromUrl(url, onSuccess, onError, onCancel, circleLoading);
}

} // namespace drevan
