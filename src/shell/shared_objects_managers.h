#pragma once

#include "engine/core/ref.h"

#include <memory>

namespace drevan {

class AsyncThreadHelpLoader;
class BannerUtill;
class DataManager;
class FacebookManager;
class PortraitAssetHolder;
class ReviewManager;
class SoundManager;
class UIAtlasStorageManager;

/// The managers that outlive scenes and that no one feature owns. A part of the hub: see `ManagerHub()`.
struct ManagerHubPart {
    std::shared_ptr<UIAtlasStorageManager> atlasManager;
    Ref<SoundManager> soundManager;
    Ref<DataManager> dataManager;
    Ref<FacebookManager> facebookManager;
    Ref<ReviewManager> reviewManager;
    Ref<BannerUtill> bannerUtill;
    Ref<AsyncThreadHelpLoader> helpUtil;
    Ref<PortraitAssetHolder> charaPictureManager;
};

/// The hub as `ManagerHubPart`: include this header alone where a file needs no more of the hub.
ManagerHubPart& ManagerHub();

} // namespace drevan
