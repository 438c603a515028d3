#pragma once

#include "assets/loaders/generic_assets_holder.h"
#include "engine/render/material.h"

namespace drevan {

/// The loaded portraits, each a material. The hub has one.
class PortraitAssetHolder : public GenericAssetsHolder<Material> {
public:
    /// Whether it is a plain picture, as opposed to a portrait with effects.
    static bool IsGenericMaterial(const Material& material);
    static std::shared_ptr<Material> CreateGenericMaterial(std::shared_ptr<Texture> portrait);
    /// The same portrait without its effects.
    static std::shared_ptr<Material> CreateGenericMaterial(const Material& material);
    static std::string GetPortraitAssetBundleName(const std::string& portrait);

private:
    COMPONENT(PortraitAssetHolder, GenericAssetsHolder<Material>);
};

} // namespace drevan
