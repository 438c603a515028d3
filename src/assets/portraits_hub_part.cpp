/*
 * Sets up and empties the portrait holder and the icon atlases for the hubs. MakePortraits has to
 * run first, since both the reboot and the scene release use the holder it adds.
 */
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/portrait_asset_holder.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

void ManagerHubPart::MakePortraits(SceneObject& hub) {
    charaPictureManager = hub.AddComponent<PortraitAssetHolder>();
    charaPictureManager->Initialize(AssetBundleLoadManager::LoadCharacterPortrait,
                                    AssetBundleNames::TextureChara2dABNPrefix);
}

// Unlike the scene release, a reboot drops the icon atlases as well.
void ManagerHubPart::RebootPortraits() {
    charaPictureManager->UnloadAll();
    IconAtlasManager::UnloadAll();
}

void ManagerHubPart::ReleaseScenePortraits() {
    charaPictureManager->UnloadAll();
}

Routine LoaderHubPart::LoadAndInitializeTexture() {
    co_await LoadServerAtlas(ManagerHub().atlasManager, UIAtlasStorageManager::AtlasType::Item,
                             AssetBundleNames::TextureItemABN);
    // Starts only after the wait for the item atlas has ended.
    co_await IconAtlasManager::InitEquipMaterialIconCombiner();
}

} // namespace drevan
