/*
 * Tells plain portraits from those with effects by the name of their shader, and makes plain ones
 * out of a texture or of another material.
 */
#include "assets/loaders/portrait_asset_holder.h"

#include "assets/archive/asset_bundle_names.h"

namespace drevan {
namespace {

constexpr std::string_view kDefaultShader = "UI/Default";

} // namespace

SCHEMA(PortraitAssetHolder);

bool PortraitAssetHolder::IsGenericMaterial(const Material& material) {
    return material.shaderName() == kDefaultShader;
}

std::shared_ptr<Material> PortraitAssetHolder::CreateGenericMaterial(std::shared_ptr<Texture> portrait) {
    const auto material = std::make_shared<Material>(kDefaultShader);
    material->SetTexture(std::move(portrait));
    return material;
}

// Only the texture is carried over, and both materials then refer to it. The given one is left as
// it is.
std::shared_ptr<Material> PortraitAssetHolder::CreateGenericMaterial(const Material& material) {
    return CreateGenericMaterial(material.texture());
}

std::string PortraitAssetHolder::GetPortraitAssetBundleName(const std::string& portrait) {
    return AssetBundleNames::TextureChara2dABNPrefix + portrait;
}

} // namespace drevan
