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
class SceneObject;
class SoundManager;
class UIAtlasStorageManager;

/// The managers that outlive scenes and that no one feature owns. A part of the hub: see `ManagerHub()`.
///
/// Those of the assets are made, emptied and released by the steps in assets/assets_hub_part.cpp, the portraits by
/// those in assets/portraits_hub_part.cpp.
struct ManagerHubPart {
    std::shared_ptr<UIAtlasStorageManager> atlasManager;
    Ref<SoundManager> soundManager;
    Ref<DataManager> dataManager;
    Ref<FacebookManager> facebookManager;
    Ref<ReviewManager> reviewManager;
    Ref<BannerUtill> bannerUtill;
    Ref<AsyncThreadHelpLoader> helpUtil;
    Ref<PortraitAssetHolder> charaPictureManager;

    /// As the hub starts: finds the sound on the hub's object, and adds the banners, the help pictures, the atlases
    /// and the archives.
    void MakeAssetManagers(SceneObject& hub);
    /// As the hub starts, after the assets' managers.
    void MakePortraits(SceneObject& hub);
    /// As the title starts afresh: every archive, atlas and banner goes, and the on-demand downloads start over.
    void RebootAssets();
    /// As the title starts afresh: the portraits and the icons' atlases go.
    void RebootPortraits();
    /// As a scene changes.
    void ReleaseScenePortraits();
    void ReleaseSceneAtlases();
};

/// The hub as `ManagerHubPart`: include this header alone where a file needs no more of the hub.
ManagerHubPart& ManagerHub();

} // namespace drevan
