/*
 * Ties a rectangle of texels to its texture and turns such rectangles into fractions of the
 * texture's size.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace drevan {

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    if (texture) {
        rect = {0, 0, texture->size().x, texture->size().y};
    }
}

Sprite::Sprite(std::shared_ptr<Texture> atlas, const Rect& texels) : texture(std::move(atlas)), rect(texels) {}

Rect Sprite::UvOf(const Rect& texels) const {
    // With no texture the divisor is 1, so the texels come back unchanged.
    const Vec2 whole = texture ? texture->size() : Vec2(1);
    return {texels.x / whole.x, texels.y / whole.y, texels.width / whole.x, texels.height / whole.y};
}

} // namespace drevan
