#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "engine/core/clock.h"
#include "home/home_data.h"
#include "lists/icons/icon_atlas_manager.h"
#include "shell/shared_objects.h"
#include "shell/util/collections.h"

namespace drevan {
namespace {

using AtlasType = UIAtlasStorageManager::AtlasType;

/// How long Home's loading waits for the gacha's banners.
constexpr double kBannerWaitSeconds = 10;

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
        if (!gasha->bannerURL.empty() && !bannerUtill->IsLoaded(gasha->bannerURL)) {
            ListExtensions::AddDistinct(urls, gasha->bannerURL);
        }
    }
    // All are asked for at once, and the wait is bounded: a server that holds them must not keep Home loading. Those
    // still on their way go on, and the gacha's page shows them once they are here.
    const auto waiting = std::make_shared<std::size_t>(urls.size());
    for (const std::string& url : urls) {
        const auto end = [waiting] { --*waiting; };
        PutImageFromUrl(url, [end](std::shared_ptr<Texture>) { end(); }, end, end);
    }
    const double giveUp = Clock::realTime() + kBannerWaitSeconds;
    co_await Until([waiting, giveUp] { return *waiting == 0 || Clock::realTime() > giveUp; });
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
