#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace drevan {

/// Throws the picture of the `ShadowPicture` beside it along its object's +z, on the receivers that name it.
/// The object's scale does not matter.
class ShadowProjector : public Component {
public:
    /// Half the side of the square that the shadow is cut to.
    float halfSize = 2;
    /// The stretch along +z in which casters and floors count.
    float nearPlane = -4;
    float farPlane = 12;
    /// Bit n set: receivers of layer n get no shadow.
    int32_t ignoreLayers = 0;

    Mat4 worldToLocal() const;

private:
    COMPONENT(ShadowProjector, Component);
};

/// Says what casts the shadow of the projector beside it: the enabled meshes under `target` on the given layers.
/// They are looked up each time the picture is drawn, so nothing need be told when they change.
class ShadowCasters : public Component {
public:
    Ref<SceneObject> target;
    int32_t layerMask = -1;

private:
    COMPONENT(ShadowCasters, Component);
};

/// A square of a texture that silhouettes of one size share, so that all drawn in a frame go into one target.
class ShadowCell {
public:
    ShadowCell() = default;
    /// A copy takes no square of its own.
    ShadowCell(const ShadowCell&) {}
    ShadowCell& operator=(const ShadowCell& other);
    ShadowCell(ShadowCell&& other) noexcept { *this = std::move(other); }
    ShadowCell& operator=(ShadowCell&& other) noexcept;
    ~ShadowCell() { Release(); }

    /// Takes a free square of `side` texels, unless this holds one of that size already.
    void Take(int side);
    void Release();

    const RenderTexture* texture() const;
    /// The square in texels of the texture.
    Rect pixels() const;

private:
    struct Sheet;
    std::shared_ptr<Sheet> _sheet;
    int _index = -1;
};

/// The silhouette of the casters as the projector beside it sees them. A `Camera` on the same object serves as its
/// switch: while that is disabled the last silhouette is used again.
class ShadowPicture : public Component {
public:
    /// What the floor is multiplied by; white is no shadow.
    Color shadowColor = kBlack;
    /// The share of that colour which shows.
    float strength = 0.55f;
    int resolution = 96;

    void OnCreate() override;
    /// Draws the silhouette if it is due.
    void Refresh(Painter& painter);
    /// None until something has been drawn. Other silhouettes share it.
    const RenderTexture* texture() const { return _area.empty() ? nullptr : _cell.texture(); }
    /// The texels of the texture that hold this silhouette.
    Rect pixels() const { return _cell.pixels(); }
    /// The part of the projector's square that the silhouette covers: no more than the casters do.
    Rect area() const { return _area; }

private:
    COMPONENT(ShadowPicture, Component);

    void OnDestroy() override { _cell.Release(); }
    void DrawSilhouette(Painter& painter, const ShadowProjector& projector, const ShadowCasters& casters);

    ShadowCell _cell;
    Rect _area;
    std::optional<int> _lastFrameShown;
};

/// Draws a projector's shadow on the part of a floor that it reaches.
class ShadowReceiver : public Drawable {
public:
    Ref<ShadowProjector> projector;
    std::shared_ptr<Mesh> floor;
    /// Where the floor stands; with none, its points are world points.
    Ref<SceneObject> floorObject;

    bool DrawsIn(DrawStage stage) const override { return stage == DrawStage::Decal; }
    void PrepareToDraw(Painter& painter) override;
    void Draw(Painter& painter, DrawStage stage) override;

private:
    COMPONENT(ShadowReceiver, Drawable);

    Ref<ShadowPicture> picture() const;

    Material _material{"Shadow/Projected"};
};

} // namespace drevan
