#include "units/items/item_resource_manager.h"

#include "assets/archive/asset_bundle_manager.h"
#include "engine/ui/sprite.h"

namespace drevan {

Routine ItemResourceManager::LoadResource(int itemId) {
    const std::string key = std::to_string(itemId);
    if (IsExistTexture(key)) {
        co_return;
    }
    const auto request = AssetBundleManager::LoadAssetAsync<Sprite>(AssetBundleNames::TextureQuestportraitABN, key);
    // The sprite outlives its archive, so no use of that is left for `UnloadAll` to end.
    const ArchiveLease lease(request);
    if (!request) {
        co_return;
    }
    co_await request;
    if (const auto sprite = request->GetAsset<Sprite>()) {
        resources[key] = sprite;
    }
}

std::shared_ptr<Sprite> ItemResourceManager::GetTexture(int itemId) const {
    const auto found = resources.find(std::to_string(itemId));
    return found == resources.end() ? nullptr : found->second;
}

void ItemResourceManager::UnloadAll() {
    resources.clear();
}

} // namespace drevan
