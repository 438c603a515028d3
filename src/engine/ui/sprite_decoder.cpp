// The sprites that the packer lays out on atlas pages, and whole pictures as sprites.

#include "engine/archives/archive.h"
#include "engine/archives/decoder.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace drevan {
namespace {

/// In pixels from the top left of the page.
struct StoredSprite {
    std::string texture;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// Left, top, right, bottom.
    std::array<float, 4> border{};
    float density = 1;

    RECORD(StoredSprite);
};

SCHEMA(StoredSprite, FIELDS(texture, x, y, width, height, border, density));

std::shared_ptr<Asset> DecodeSprite(AssetSource& source) {
    const auto stored = FromJson<StoredSprite>(source.bytes);
    const auto page = source.archive.Resolve<Texture>(stored.texture);
    if (!page || stored.density <= 0) {
        throw std::runtime_error("the sprite has no page or no density");
    }
    // More than one texel per canvas unit means that the picture may be drawn smaller than it is
    // stored. The filter is set on the page itself, so it holds for other sprites that share this
    // texture object.
    if (stored.density > 1) {
        page->filter = TextureFilter::Mipmapped;
    }
    // Stored y runs down from the top of the page, the sprite's up from the bottom: on a page 1024
    // high, y 100 and height 50 give 1024 - 100 - 50 = 874.
    const float bottom = page->size().y - stored.y - stored.height;
    const auto sprite = std::make_shared<Sprite>(page, Rect{stored.x, bottom, stored.width, stored.height});
    // The stored order starts at the left edge and Insets at the top, so the indices are matched
    // by name.
    sprite->border = {
        .top = stored.border[1], .right = stored.border[2], .bottom = stored.border[3], .left = stored.border[0]};
    sprite->density = stored.density;
    return sprite;
}

std::shared_ptr<Asset> DecodePictureAsSprite(AssetSource& source) {
    return std::make_shared<Sprite>(source.archive.Load<Texture>(source.name));
}

const auto atlasSprite = AssetDecoder::For<Sprite>(".sprite", DecodeSprite);
const auto wholePicture = AssetDecoder::OnRequest<Sprite>(".png", DecodePictureAsSprite);

} // namespace
} // namespace drevan
