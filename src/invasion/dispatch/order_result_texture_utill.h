#pragma once

#include <string>
#include <vector>

#include "assets/loaders/generic_assets_holder.h"
#include "engine/render/texture.h"

namespace drevan {

/// The title pictures of order results (failed, success, great and perfect success) in the player's language, held by
/// their archive names. The home scene keeps one for the multi-order result list.
class OrderResultTextureUtill : public GenericAssetsHolder<Texture> {
public:
    void Initialize();
    /// `onFinish` runs once every name has loaded or failed; a failed name then has no picture. An empty list never
    /// finishes. Take the pictures with `GetData`.
    void LoadResultTexture(const std::vector<std::string>& assetBundleNameList, Callback<void()> onFinish);

private:
    COMPONENT(OrderResultTextureUtill, GenericAssetsHolder<Texture>);

    static Routine LoadFunc(std::string prefix, std::string assetBundleName, Loaded callback);
    void UnloadData(std::shared_ptr<Texture> data) override;
};

} // namespace drevan
