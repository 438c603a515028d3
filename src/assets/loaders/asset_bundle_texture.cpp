/*
 * Loads one texture by archive name and shows it on a raw image. `Init` hides the image and
 * creates the routine, `OnFrame` polls it, and its answer sets the texture and shows the image
 * again. A change of name unloads the present picture and runs `Init` anew.
 */
#include "assets/loaders/asset_bundle_texture.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/resource_unloader.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(AssetBundleTexture, FIELDS(m_Type, m_AutoRelease, m_AssetBundleName), OPTIONAL_FIELDS(m_RawImage));

void AssetBundleTexture::Init() {
    SetEnabled(!m_AssetBundleName.empty());
    // The former routine goes even when the name is empty, so that `OnFrame` no longer polls a
    // load for an earlier name.
    _loader = {};
    if (enabled()) {
        SetVisible(false);
        _loader = LoadAssetBundle();
    }
}

void AssetBundleTexture::ChangeAssetBundleName(std::string name) {
    if (!CheckAssetBundleName(name)) {
        SetAssetBundleName(std::move(name));
        Unload();
        Init();
    }
}

std::string AssetBundleTexture::GetAssetBundleName() const {
    const std::string folder = IsType(Type::Text) ? AssetBundleNames::LanguageABNFolder : "";
    return AssetBundleLoadManager::BatchingABNLanguage(folder) + m_AssetBundleName;
}

bool AssetBundleTexture::IsReady() {
    return AssetBundleManager::AssetBundleManifestObject() != nullptr;
}

Ref<RawImage> AssetBundleTexture::GetImage() const {
    return GetComponent<RawImage>();
}

RawImage& AssetBundleTexture::image() {
    if (!m_RawImage) {
        m_RawImage = GetImage();
    }
    return *m_RawImage;
}

void AssetBundleTexture::SetVisible(bool visible) {
    image().SetEnabled(visible);
}

void AssetBundleTexture::SetTexture(std::shared_ptr<Texture> texture) {
    image().SetTexture(std::move(texture));
    image().SetNativeSize();
}

void AssetBundleTexture::Unload() {
    ResourceUnloader::UnloadImage(m_RawImage);
}

void AssetBundleTexture::OnDestroy() {
    if (m_AutoRelease) {
        Unload();
    }
}

Routine AssetBundleTexture::LoadAssetBundle() {
    co_await Until(IsReady);
    // The name is put together only after the wait, so one set while the manifest was still
    // missing counts.
    co_await AssetBundleLoadManager::LoadTextureText(GetAssetBundleName(),
                                                     Bind([this](std::shared_ptr<Texture> texture) {
                                                         // Without a texture the image stays hidden, as
                                                         // `Init` left it.
                                                         if (texture) {
                                                             SetTexture(texture);
                                                             SetVisible(true);
                                                         }
                                                     }));
}

} // namespace drevan
