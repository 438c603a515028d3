/*
 * Draws one named glyph of the icon font in a centred square. The picture and its outline both
 * come from AddShape, the outline by passing its width as the spread instead of shifting copies.
 */
#include "engine/ui/icon.h"

#include "engine/core/log.h"
#include "engine/ui/text/glyph_quad.h"

#include <algorithm>

namespace drevan {

SCHEMA(Icon, FIELDS(_icon));

bool Icon::Exists(std::string_view name) {
    return Font::ForIcons().GlyphNamed(name) != 0;
}

void Icon::SetIcon(std::string name) {
    if (name != _icon) {
        _icon = std::move(name);
        CheckName();
    }
}

void Icon::CheckName() const {
    // An empty name is no error.
    if (!_icon.empty() && !Exists(_icon)) {
        Log::Error("{}: there is no icon named \"{}\"", object().path(), _icon);
    }
}

void Icon::AddShape(UiMesh& mesh, const MeshContext& context, float spread, Color color) const {
    const Font& font = Font::ForIcons();
    // Glyph 0 means that the name is unknown, and nothing is added.
    if (const uint32_t glyph = font.GlyphNamed(_icon)) {
        const float side = std::min(context.rect.width, context.rect.height);
        // In a rectangle of 100 by 40 the side is 40, starting 20 before the centre on both axes.
        AddGlyph(mesh, context, {{&font, glyph}, context.rect.center() - side / 2, side, color, false, spread});
    }
}

void Icon::OnPopulateMesh(UiMesh& mesh, const MeshContext& context) {
    mesh.fadesWithGraphic = true;
    AddShape(mesh, context, 0, opaqueColor());
}

void Icon::AddOutline(UiMesh& mesh, const UiMesh&, const MeshContext& context, float width, Color color) const {
    AddShape(mesh, context, width, color);
}

} // namespace drevan
