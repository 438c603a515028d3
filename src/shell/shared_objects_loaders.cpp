/*
 * Loads pictures from archives and from URLs into the managers that the hub shares. Sprites of an
 * archive pass through one helper into `atlasManager`, under the atlas type given; pictures by URL
 * go through `bannerUtill`. Both managers must have been made before these calls.
 */
#include "shell/shared_objects_loaders.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "engine/core/clock.h"
#include "engine/core/collections.h"
#include "home/home_data.h"
#include "lists/icons/icon_atlas_manager.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_managers.h"

namespace drevan {
namespace {

using AtlasType = UIAtlasStorageManager::AtlasType;

/// How long Home's loading waits for the gacha's banners.
constexpr double kBannerWaitSeconds = 10;

// The callback holds its own share of the atlas manager, which therefore lives until the load has
// ended. When no sprites come, nothing is added and the routine still ends, so the caller is not
// told.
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

Routine LoaderHubPart::LoadAndInitializeTexture() {
    co_await LoadServerAtlas(ManagerHub().atlasManager, AtlasType::Item, AssetBundleNames::TextureItemABN);
    co_await IconAtlasManager::InitEquipMaterialIconCombiner();
}

Routine GachaHubPart::LoadGashaEffectTexture() {
    return LoadServerAtlas(ManagerHub().atlasManager, AtlasType::GashaEffect, AssetBundleNames::TextureGashaABN);
}

Routine GachaHubPart::LoadGashaBannerURL() {
    std::vector<std::string> urls;
    for (const auto& gasha : HomeHub().homeData->gashaDatas) {
        if (!gasha->bannerURL.empty() && !ManagerHub().bannerUtill->IsLoaded(gasha->bannerURL)) {
            // Gachas may share a banner, and each address is to be asked for and counted once: two
            // gachas with the same new banner and a third without any give one address and a count
            // of 1.
            ListExtensions::AddDistinct(urls, gasha->bannerURL);
        }
    }
    // All are asked for at once, and the wait is bounded: a server that holds them must not keep Home loading. Those
    // still on their way go on, and the gacha's page shows them once they are here.
    const auto waiting = std::make_shared<std::size_t>(urls.size());
    for (const std::string& url : urls) {
        // The count is shared because a picture may arrive after this routine has given up and its
        // locals are gone. Success, error and cancel all count down, so a banner that fails does
        // not use up the whole wait.
        const auto end = [waiting] { --*waiting; };
        LoaderHub().PutImageFromUrl(url, [end](std::shared_ptr<Texture>) { end(); }, end, end);
    }
    const double giveUp = Clock::realTime() + kBannerWaitSeconds;
    // With nothing to load the count starts at 0 and the wait ends at once. If it starts at 50
    // seconds and one banner never answers, it ends when the clock passes 60.
    co_await Until([waiting, giveUp] { return *waiting == 0 || Clock::realTime() > giveUp; });
}

void LoaderHubPart::PutImageFromUrl(const std::string& url, Ref<RawImage> imageBox, Callback<void()> onError,
                                    Ref<CircleLoading> circleLoading) {
    ManagerHub().bannerUtill->PutImageFromUrl(url, imageBox, onError, circleLoading);
}

// `onCancel` is empty by default, so a caller that counts its requests, as `LoadGashaBannerURL`
// does, has to pass it as well.
void LoaderHubPart::PutImageFromUrl(const std::string& url, Callback<void(std::shared_ptr<Texture>)> onSuccess,
                                    Callback<void()> onError, Callback<void()> onCancel,
                                    Ref<CircleLoading> circleLoading) {
    ManagerHub().bannerUtill->PutImageFromUrl(url, onSuccess, onError, onCancel, circleLoading);
}

} // namespace drevan
