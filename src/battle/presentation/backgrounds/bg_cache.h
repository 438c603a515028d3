#pragma once

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace drevan {

class RawImage;
class Texture;

/// A loaded background: a texture, or a template whose one copy stands under the layer that shows it.
class BgCache {
public:
    /// Null shows nothing.
    explicit BgCache(std::shared_ptr<Asset> picture) : _picture(std::move(picture)) {}
    BgCache(const BgCache&) = delete;
    BgCache& operator=(const BgCache&) = delete;
    ~BgCache() { Destroy(m_Entity); }

    /// Keeps the image's height and gives it the texture's proportions.
    static void FetchSize(RawImage& bg, const Texture& texture);

    bool IsLoaded() const { return _picture != nullptr; }
    /// A picture that the layer will show is decoded ahead, while the scene is still being made.
    void Apply(RawImage& layer, bool decodeAhead);

    /// How many scenes want it.
    int Reference = 1;

private:
    std::shared_ptr<Asset> _picture;
    Ref<SceneObject> m_Entity;
};

/// On the root of a background that is an object: says which of its images is the picture.
class Bg2DAssetData final : public Component {
public:
    std::shared_ptr<Texture> GetTexture() const;
    /// Drops the picture's effects, if it has a plain form.
    void UpdateNormalQuality();

private:
    COMPONENT(Bg2DAssetData, Component);

    Ref<RawImage> m_MainAsset;
    bool m_HasQualityLevel = false;
};

} // namespace drevan
