/*
 * Shows a texture, its own before the material's, as a single picture box.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/mesh/shapes.h"

namespace drevan {

SCHEMA(RawImage, FIELDS(_texture, uv, repeat, keepAspect, radius));

std::shared_ptr<Texture> RawImage::mainTexture() const {
    return _texture || !material() ? _texture : material()->texture();
}

Vec2 RawImage::ShownTexels() const {
    // A negative `uv` size still counts as positive: half of 256 texels is 128 either way.
    const std::shared_ptr<Texture> shown = mainTexture();
    return shown ? glm::round(glm::abs(shown->size() * uv.size())) : Vec2(0);
}

void RawImage::SetNativeSize() {
    if (mainTexture()) {
        Resize(ShownTexels());
    }
}

void RawImage::DescribeMesh(Fingerprint& print) const {
    // The texel size belongs here because `keepAspect` shapes the mesh by it.
    print.Add(uv, repeat, keepAspect, radius, ShownTexels());
}

void RawImage::OnPopulateMesh(UiMesh& mesh, const MeshContext& context) {
    // Goes with `opaqueColor()` below, and is set before the early return so that an empty mesh
    // has it too.
    mesh.fadesWithGraphic = true;
    if (context.rect.width <= 0 || context.rect.height <= 0 || (!_texture && !material())) {
        return;
    }
    // Touches only its own texture, never the material's, and nothing here sets the wrap back.
    if (repeat && _texture) {
        _texture->wrap = TextureWrap::Repeat;
    }
    const Rect rect = keepAspect ? FitInside(context.rect, ShownTexels()) : context.rect;
    AddPictureBox(mesh, rect, uv, opaqueColor(), Vec4(radius), context.pixel);
}

} // namespace drevan
