#pragma once

#include "engine/ui/graphic.h"

namespace drevan {

/// A texture, or a part of one. With neither texture nor material it draws nothing.
class RawImage : public Graphic {
public:
    /// The part of the texture that is shown, in 0..1 from its bottom left corner.
    Rect uv{0, 0, 1, 1};
    /// Makes the texture repeat, for everybody who uses it, where `uv` goes beyond it.
    bool repeat = false;
    bool keepAspect = false;
    /// Of the corners.
    float radius = 0;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;
    std::optional<Rect> ExpectedBounds() const override { return localRect(); }

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(RawImage, Graphic);

    Vec2 ShownTexels() const;

    std::shared_ptr<Texture> _texture;
};

} // namespace drevan
