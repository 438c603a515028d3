/*
 * Loads templates out of one archive and keeps the sprite on each one's root, under the text form
 * of its id. Loading is a routine, while the lookups answer at once, with null for an id that is
 * not held. Dropping one sprite leaves the leases alone.
 */
#pragma once

#include <list>
#include <map>

#include "assets/archive/asset_bundle_manager.h"
#include "engine/archives/object_template.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"

namespace drevan {

/// Keeps the sprites of one archive by id. Each is taken from the image of a template. The archive stays open until
/// `UnloadAll`.
template <class T>
class SpriteAssetsHolder : public Tracked {
public:
    /// `pathFormat` makes an asset's name of an id.
    SpriteAssetsHolder(std::string assetBundleName, std::string pathFormat)
        : _assetBundleName(std::move(assetBundleName)), _pathFormat(pathFormat.empty() ? "{0}" : pathFormat) {}

    // A path format of "icon_{0}" makes the asset name icon_12 of the id 12.
    Routine LoadAsset(T resourceId) {
        const std::string id = FormatValue(resourceId);
        if (id.empty() || _resources.contains(id)) {
            co_return;
        }
        // Taken before the wait, since the holder may be destroyed during it.
        const Life life = this->life();
        const auto operation =
            AssetBundleManager::LoadAssetAsync<ObjectTemplate>(_assetBundleName, Format(_pathFormat, resourceId));
        _leases.emplace_back(operation);
        co_await operation;
        const auto loaded = operation && life.alive() ? operation->template GetAsset<ObjectTemplate>() : nullptr;
        // A dead holder gives a null `loaded` and so a null image, which keeps the line below from
        // touching a map that is gone. A root without an image or sprite leaves the id unheld, so
        // a later call tries again.
        if (const Ref<Image> image = loaded ? loaded->root()->template GetComponent<Image>() : nullptr;
            image && image->sprite()) {
            _resources[id] = image->sprite();
        }
    }

    bool IsExistTexture(const T& resourceId) const { return _resources.contains(FormatValue(resourceId)); }

    std::shared_ptr<Sprite> GetSprite(const T& resourceId) const {
        return IsExistTexture(resourceId) ? _resources.at(FormatValue(resourceId)) : nullptr;
    }

    void UnloadPortrait(const T& resourceId) { _resources.erase(FormatValue(resourceId)); }

    void UnloadAll() {
        _leases.clear();
        _resources.clear();
    }

private:
    std::string _assetBundleName;
    std::string _pathFormat;
    std::list<ArchiveLease> _leases;
    std::map<std::string, std::shared_ptr<Sprite>> _resources;
};

} // namespace drevan
