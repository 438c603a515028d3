#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fingerprint.h"
#include "engine/ui/mesh/ui_mesh.h"

#include <memory>

namespace drevan {

class GlyphAtlas;
class Material;
class Texture;

/// What a mesh is built for.
struct MeshContext {
    /// The graphic's rectangle, around its pivot.
    Rect rect;
    /// The side of one screen pixel, in the graphic's own units.
    float pixel;
    GlyphAtlas& atlas;
};

/// Anything that a canvas draws in a rectangle. A subclass supplies triangles through `OnPopulateMesh`.
class Graphic : public Component {
public:
    /// Whether pointers can hit it. An invisible graphic is hit like any other.
    bool hittable = true;

    /// False lets it show, and be hit, outside the masks around it.
    bool clippable() const { return _clippable; }
    void SetClippable(bool clippable);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Multiplies everything the graphic draws and leaves `color` alone. Buttons show their state with it.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// A colour that a control lends the graphic for a state of its own, drawn in place of `color` (whose alpha it
    /// keeps) and left alone by `SetColor`; a box also takes `border` for its edge. None gives the graphic its own.
    void SetStateColors(std::optional<Color> color, std::optional<Color> border = std::nullopt);
    const std::optional<Color>& stateColor() const;

    /// None: the plain one.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// None: the material's main texture, else white.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    /// The room it asks of a layout group. The height may depend on the present width. Both are always up to date.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    /// Has the mesh built again before it is next drawn. Changes of rectangle, colour, texture and material are
    /// noticed without this.
    void MarkMeshDirty() {
        if (_built) {
            _built->from.reset();
        }
    }

    /// For canvases: the mesh with its effects, rebuilt if it is out of date.
    const UiMesh& MeshFor(float pixel, GlyphAtlas& atlas);
    /// For canvases: the pixel size to build for, given what one pixel measures now and would at scale 1. It holds
    /// still while the graphic is being scaled, so that an animation does not rasterise text every frame.
    float SteadyPixel(float pixel, float unscaledPixel);
    /// Differs between any two meshes ever built.
    uint64_t meshVersion() const { return _built ? _built->version : 0; }
    /// Where the mesh will lie, if that is known without building it. A change of it is announced to the object's
    /// tree stamp, unless it comes from what `DescribeBounds` adds.
    virtual std::optional<Rect> ExpectedBounds() const { return std::nullopt; }
    /// Adds what the expected bounds depend on that may change unannounced, such as plain members, and answers
    /// whether there is any. Canvases ask for it in every frame, for the graphics they pass over, so it must be cheap.
    virtual bool DescribeBounds(Fingerprint&) const { return false; }
    /// Adds the shape of `body` grown by `width`, in one colour. By default as eight shifted copies.
    virtual void AddOutline(UiMesh& mesh, const UiMesh& body, const MeshContext& context, float width,
                            Color color) const;

    /// Announces to canvases a change by a layout, a copy or an animation.
    void OnDataChanged() override;

protected:
    /// Fills the empty `mesh`. Called only when a frame is really drawn, which with no window is never.
    virtual void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) = 0;
    /// Adds the subclass's own values that the mesh depends on, which spares it calling `MarkMeshDirty`.
    virtual void DescribeMesh(Fingerprint&) const {}

    Rect localRect() const;
    /// The colour it is drawn in: its own, or the one its control lends it.
    Color shownColor() const {
        const std::optional<Color>& lent = stateColor();
        return lent ? lent->WithAlpha(_color.a) : _color;
    }
    Color opaqueColor() const { return shownColor().WithAlpha(1); }
    const std::optional<Color>& stateBorder() const;
    /// Gives the rectangle a size of its own, whatever its parent's, and leaves its pivot in place.
    void Resize(Vec2 size);

private:
    COMPONENT(Graphic, Component);

    bool _clippable = true;
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    /// What a control lends, made when it first lends something: most graphics never have a state of their own.
    struct LentColors {
        std::optional<Color> color;
        std::optional<Color> border;
    };
    std::unique_ptr<LentColors> _lent;
    std::shared_ptr<Material> _material;

    /// The last mesh built, with what it was built from, and the pixel sizes it was last drawn at.
    struct BuiltMesh {
        UiMesh mesh;
        std::optional<Fingerprint> from;
        float alpha = 1;
        uint64_t version = 0;
        float steadyPixel = 0;
        float lastPixel = 0;
        int lastDrawnFrame = -2;
    };
    /// Made when first drawn: most graphics of a scene lie in its template or on pages never shown.
    std::unique_ptr<BuiltMesh> _built;

    BuiltMesh& Built();
};

} // namespace drevan
