#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace drevan {

class Texture;

/// Distances from the four edges of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

/// A picture that is part of a texture, usually of an atlas.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> whole);
    Sprite(std::shared_ptr<Texture> atlas, const Rect& texels);

    std::shared_ptr<Texture> texture;
    /// In texels, from the bottom left corner of the texture.
    Rect rect{};
    /// The texels that a sliced or tiled image does not stretch.
    Insets border;
    /// Texels per canvas unit.
    float density = 1;

    /// In canvas units.
    Vec2 size() const { return Vec2(rect.width, rect.height) / density; }
    Rect uv() const { return UvOf(rect); }
    Rect UvOf(const Rect& texels) const;
};

} // namespace drevan
