/*
 * Puts a loaded picture on a layer. A texture goes on the layer's own image; a template is
 * instantiated when it has no copy yet, and the copy stands under the layer with that image
 * switched off. Either way, the texture found sets the layer's width.
 */
#include "battle/presentation/backgrounds/bg_cache.h"

#include "assets/loaders/portrait_asset_holder.h"
#include "engine/archives/object_template.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/raw_image.h"
#include "shell/graphics_level.h"

namespace drevan {

SCHEMA(Bg2DAssetData, OPTIONAL_FIELDS(m_MainAsset), FIELDS(m_HasQualityLevel));

void BgCache::FetchSize(RawImage& bg, const Texture& texture) {
    UiRect& rect = *bg.object().rect();
    // At height 600, a 2048 by 1024 texture gives a width of 1200. The texture's height must not
    // be zero.
    rect.SetWidth(rect.height() / texture.size().y * texture.size().x);
}

void BgCache::Apply(RawImage& layer, bool decodeAhead) {
    const auto source = std::dynamic_pointer_cast<ObjectTemplate>(_picture);
    auto texture = std::dynamic_pointer_cast<Texture>(_picture);
    layer.SetEnabled(!source);
    if (!source) {
        layer.SetTexture(texture);
    } else {
        if (!m_Entity) {
            m_Entity = source->Instantiate();
        }
        m_Entity->SetParent(layer.object());
        if (const auto data = m_Entity->GetComponent<Bg2DAssetData>()) {
            if (!GraphicsLevel::IsPortrait2DEffect()) {
                data->UpdateNormalQuality();
            }
            // This texture serves only for the proportions, as the layer's own image stays off.
            texture = data->GetTexture();
        }
    }
    if (texture) {
        FetchSize(layer, *texture);
    }
    // A background is the largest picture of a scene.
    if (decodeAhead) {
        PreparePictures(layer.object());
    }
}

std::shared_ptr<Texture> Bg2DAssetData::GetTexture() const {
    return m_MainAsset ? m_MainAsset->mainTexture() : nullptr;
}

void Bg2DAssetData::UpdateNormalQuality() {
    // Without the quality flag, an image or a material, the picture keeps its look.
    if (m_HasQualityLevel && m_MainAsset && m_MainAsset->material()) {
        m_MainAsset->SetMaterial(PortraitAssetHolder::CreateGenericMaterial(*m_MainAsset->material()));
    }
}

} // namespace drevan
