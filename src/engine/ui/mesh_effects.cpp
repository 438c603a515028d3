/*
 * Lays a gradient, an outline and a shadow over a finished graphic's mesh. Each step works on the
 * result of the one before: the outline is not tinted by the gradient, and the shadow copies the
 * outline too.
 */
#include "engine/ui/mesh_effects.h"

#include "engine/ui/enabled_component.h"

namespace drevan {
namespace {

// Triangles listed earlier are drawn first, so `mesh` is appended to `behind` and the joined lists
// are moved back. Only the lists move: the flags and pixel anchor of `mesh` stay.
void PutBehind(UiMesh& mesh, UiMesh behind) {
    behind.Append(mesh);
    mesh.vertices = std::move(behind.vertices);
    mesh.indices = std::move(behind.indices);
    mesh.gridIndices = std::move(behind.gridIndices);
    mesh.atlasLines = std::move(behind.atlasLines);
}

} // namespace

SCHEMA(VertexGradient, FIELDS(top, bottom));
SCHEMA(Outline, FIELDS(color, width));
SCHEMA(DropShadow, FIELDS(color, offset));

MeshEffects::MeshEffects(const Graphic& graphic)
    : _graphic(graphic),
      _gradient(EnabledComponent<VertexGradient>(graphic.object())),
      _outline(EnabledComponent<Outline>(graphic.object())),
      _shadow(EnabledComponent<DropShadow>(graphic.object())) {}

// Must cover every field that Apply reads.
void MeshEffects::Describe(Fingerprint& print) const {
    if (_gradient) {
        print.Add(_gradient->top, _gradient->bottom);
    }
    if (_outline) {
        print.Add(_outline->color, _outline->width);
    }
    if (_shadow) {
        print.Add(_shadow->color, _shadow->offset);
    }
}

void MeshEffects::Apply(UiMesh& mesh, const MeshContext& context) const {
    if (_gradient) {
        const Rect bounds = mesh.Bounds();
        for (UiVertex& vertex : mesh.vertices) {
            // With bounds from 10 to 50, a vertex at 20 is a quarter of the way from `bottom` to
            // `top`.
            const float height = Unlerp(bounds.min().y, bounds.max().y, vertex.position.y);
            vertex.color = vertex.color * Lerp(_gradient->bottom, _gradient->top, height);
        }
    }
    if (_outline && _outline->width > 0) {
        UiMesh outline;
        _graphic.AddOutline(outline, mesh, context, _outline->width, _outline->color);
        PutBehind(mesh, std::move(outline));
        // Its copies lie between pixels, where soft edges show.
        mesh.gridIndices.clear();
    }
    if (_shadow) {
        UiMesh shadow;
        // A shift by whole pixels keeps the copy on the original's pixel grid: with a pixel of
        // 0.5, -3.2 becomes -3.
        shadow.Append(mesh, glm::round(_shadow->offset / context.pixel) * context.pixel);
        shadow.Recolor(_shadow->color);
        PutBehind(mesh, std::move(shadow));
    }
}

} // namespace drevan
