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
    /// Rows of squares from the top, a bit for each from the left, set for those that can show anything.
    std::vector<uint32_t> cover;

    RECORD(StoredSprite);
};

SCHEMA(StoredSprite, FIELDS(texture, x, y, width, height, border, density, cover));

/// A stored cover as runs of squares along each row, from the bottom left: as many squares a row as there are rows.
std::vector<Rect> CoverOf(const std::vector<uint32_t>& rows) {
    const int cells = int(rows.size());
    if (cells > 32) {
        throw std::runtime_error("the sprite's cover has too many rows");
    }
    const float share = 1.0f / float(cells);
    std::vector<Rect> cover;
    for (int row = 0; row < cells; ++row) {
        const uint32_t bits = rows[size_t(cells - 1 - row)];
        for (int column = 0; column < cells;) {
            if ((bits >> column & 1) == 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < cells && (bits >> column & 1) != 0) {
                ++column;
            }
            cover.push_back({float(first) * share, float(row) * share, float(column - first) * share, share});
        }
    }
    return cover;
}

std::shared_ptr<Asset> DecodeSprite(AssetSource& source) {
    const auto stored = FromJson<StoredSprite>(source.bytes);
    const auto page = source.archive.Resolve<Texture>(stored.texture);
    if (!page || stored.density <= 0) {
        throw std::runtime_error("the sprite has no page or no density");
    }
    if (stored.density > 1) {
        page->filter = TextureFilter::Mipmapped;
    }
    const float bottom = page->size().y - stored.y - stored.height;
    const auto sprite = std::make_shared<Sprite>(page, Rect{stored.x, bottom, stored.width, stored.height});
    sprite->border = {
        .top = stored.border[1], .right = stored.border[2], .bottom = stored.border[3], .left = stored.border[0]};
    sprite->density = stored.density;
    sprite->cover = CoverOf(stored.cover);
    return sprite;
}

std::shared_ptr<Asset> DecodePictureAsSprite(AssetSource& source) {
    return std::make_shared<Sprite>(source.archive.Load<Texture>(source.name));
}

const auto atlasSprite = AssetDecoder::For<Sprite>(".sprite", DecodeSprite);
const auto wholePicture = AssetDecoder::OnRequest<Sprite>(".png", DecodePictureAsSprite);

} // namespace
} // namespace drevan
