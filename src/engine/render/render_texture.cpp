/*
 * Lends out render textures from one static pool and drops those left idle too long. An entry is
 * free when the pool holds its only handle, so borrowers return a texture just by letting go of
 * it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

namespace drevan {
namespace {

struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;

    bool isFree() const { return texture.use_count() == 1; }
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

int ClampSide(int side) {
    return std::clamp(side, 1, kMaxPictureSide);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderFormat format)
    : Texture(ClampSide(width), ClampSide(height)), _depthBits(depthBits), _renderFormat(format) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, int depthBits, RenderFormat format,
                                                        int samples) {
    // The asked sides are clamped as the constructor clamps them; otherwise a request for width 0
    // would never match its pooled texture of width 1.
    auto entry = std::ranges::find_if(Pool(), [&](const PoolEntry& candidate) {
        const RenderTexture& texture = *candidate.texture;
        return candidate.isFree() && texture.width() == ClampSide(width) && texture.height() == ClampSide(height) &&
               texture._depthBits == depthBits && texture._renderFormat == format && texture.samples == samples;
    });
    if (entry == Pool().end()) {
        entry = Pool().insert(entry, {std::make_shared<RenderTexture>(width, height, depthBits, format)});
    }
    entry->idleFrames = 0;
    // The last borrower may have changed these settings, so they are set anew at each loan.
    entry->texture->samples = samples;
    entry->texture->filter = TextureFilter::Bilinear;
    entry->texture->wrap = TextureWrap::Clamp;
    entry->texture->depthLender.reset();
    return entry->texture;
}

void RenderTexture::AgePool() {
    for (PoolEntry& entry : Pool()) {
        entry.idleFrames = entry.isFree() ? entry.idleFrames + 1 : 0;
    }
    // A texture in use stays at 0; a free one goes on its 601st idle frame in a row.
    std::erase_if(Pool(), [](const PoolEntry& entry) { return entry.idleFrames > kFramesPooledIdle; });
}

} // namespace drevan
