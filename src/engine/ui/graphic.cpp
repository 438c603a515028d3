/*
 * Keeps the mesh that a canvas draws for a graphic and builds it again only when its inputs have
 * changed. SteadyPixel settles on a pixel size that holds still during scaling, and MeshFor
 * compares a fingerprint of the inputs with that of the last build. If they differ, the subclass
 * fills the mesh and the effects then work on it. Both methods share the BuiltMesh record, which
 * is made on first use.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace drevan {
namespace {

// Counts the builds of all graphics together, so that no two share a version. The first gets 1, as
// 0 stands for never built.
uint64_t lastMeshVersion = 0;
// Handed out by reference when nothing is lent, so it has to outlive every call.
const std::optional<Color> kNoColor;

bool SameSize(float a, float b) {
    return std::abs(a - b) <= a * 1e-3f;
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

/// A picture shown at under half its size would look jagged. Mipmaps cure that, but cost too much to give to all.
/// The texture also learns how large its most magnified triangle shows it.
void SmoothIfShrunk(Texture& texture, const UiMesh& mesh, float pixel) {
    float texels = 0;
    float pixels = 0;
    float largest = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const UiVertex& a = mesh.vertices[mesh.indices[i]];
        const UiVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const UiVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const float triangleTexels = Area(a.uv, b.uv, c.uv) * texture.size().x * texture.size().y;
        const float trianglePixels = Area(a.position, b.position, c.position) / (pixel * pixel);
        texels += triangleTexels;
        pixels += trianglePixels;
        // The root turns a ratio of areas into one of lengths: 400 pixels showing 100 texels count
        // as 2.
        if (trianglePixels > 0) {
            // A triangle that shows no texels stretches one across pixels.
            largest = std::max(largest, triangleTexels > 0 ? std::sqrt(trianglePixels / triangleTexels) : 1e9f);
        }
    }
    if (largest > 0) {
        texture.NoteShownAt(largest);
    }
    // A ratio of 4.5 in area is about 2.1 along a side: 300 texels across 100 pixels get mipmaps,
    // across 150 they do not.
    if (texels > 4.5f * pixels && texture.filter == TextureFilter::Bilinear && !texture.isRenderTexture()) {
        texture.filter = TextureFilter::Mipmapped;
    }
}

} // namespace

SCHEMA(Graphic, FIELDS(_color, _material, hittable, _clippable));

void Graphic::SetClippable(bool clippable) {
    if (std::exchange(_clippable, clippable) != clippable) {
        object().MarkChanged();
    }
}

void Graphic::OnDataChanged() {
    object().MarkChanged();
}

Rect Graphic::localRect() const {
    const Ref<UiRect> rect = object().rect();
    return rect ? rect->bounds() : Rect{};
}

void Graphic::Resize(Vec2 size) {
    if (const Ref<UiRect> rect = object().rect()) {
        // Both anchors move to one point, so the parent's size no longer counts: 0 and 1 with a
        // pivot of 0.5 both become 0.5.
        const Vec2 anchor = glm::mix(rect->anchorMin(), rect->anchorMax(), rect->pivot());
        rect->Place(anchor, anchor, rect->pivot(), rect->anchoredPosition(), size);
    }
}

// A size is taken over once two successive frames agree on it: after a steady 1, the sizes 0.8 and
// 0.8 give 1, then 0.8. A graphic not drawn in the last frame takes its size at once.
float Graphic::SteadyPixel(float pixel, float unscaledPixel) {
    BuiltMesh& built = Built();
    const bool drawnJustNow = Clock::frame() - built.lastDrawnFrame <= 1;
    if (drawnJustNow && !SameSize(pixel, built.lastPixel)) {
        // What pops up from nothing would otherwise grow as a blur.
        if (built.steadyPixel > 1.25f * unscaledPixel && pixel < built.steadyPixel) {
            // With an unscaled pixel of 1, a first frame at 10 and a second at 5 lead here.
            built.steadyPixel = unscaledPixel;
        }
    } else if (!SameSize(pixel, built.steadyPixel)) {
        built.steadyPixel = pixel;
    }
    built.lastPixel = pixel;
    built.lastDrawnFrame = Clock::frame();
    return built.steadyPixel;
}

void Graphic::SetStateColors(std::optional<Color> color, std::optional<Color> border) {
    if (color || border) {
        _lent = std::make_unique<LentColors>(color, border);
    } else {
        _lent.reset();
    }
}

const std::optional<Color>& Graphic::stateColor() const {
    return _lent ? _lent->color : kNoColor;
}

const std::optional<Color>& Graphic::stateBorder() const {
    return _lent ? _lent->border : kNoColor;
}

Graphic::BuiltMesh& Graphic::Built() {
    if (!_built) {
        _built = std::make_unique<BuiltMesh>();
    }
    return *_built;
}

const UiMesh& Graphic::MeshFor(float pixel, GlyphAtlas& atlas) {
    const MeshContext context{localRect(), pixel, atlas};
    const MeshEffects effects(*this);
    Fingerprint print;
    print.Add(context.rect, pixel, atlas.generation(), opaqueColor(), stateBorder(), mainTexture().get(),
              _material.get());
    effects.Describe(print);
    DescribeMesh(print);
    BuiltMesh& last = Built();
    UiMesh& mesh = last.mesh;
    // The fingerprint holds the colour without its alpha, so a fade rebuilds only meshes that do
    // not fade with the graphic.
    if (last.from == print && (mesh.fadesWithGraphic || last.alpha == _color.a)) {
        return mesh;
    }

    // Noted before the build, so that one that fails is not tried again until an input changes or
    // the mesh is marked dirty.
    last.from = print;
    last.alpha = _color.a;
    last.version = ++lastMeshVersion;
    mesh.Clear();
    const bool built = Guarded("building a mesh", [&] {
        OnPopulateMesh(mesh, context);
        // Must come before SmoothIfShrunk, which follows the indices without checking them.
        if (!mesh.IsWhole()) {
            throw Fault("the mesh of " + object().path() + " names vertices that it lacks");
        }
        if (const std::shared_ptr<Texture> texture = mainTexture()) {
            SmoothIfShrunk(*texture, mesh, pixel);
        }
        effects.Apply(mesh, context);
        mesh.KeepBounds();
    });
    if (!built) {
        // A failed build may have left some triangles behind.
        mesh.Clear();
    }
    return mesh;
}

void Graphic::AddOutline(UiMesh& mesh, const UiMesh& body, const MeshContext&, float width, Color color) const {
    UiMesh shape = body;
    shape.Recolor(color);
    for (int step = 0; step < 8; ++step) {
        const float angle = float(step) * kPi / 4;
        // The copies lie 45 degrees apart: a width of 2 shifts them by (2, 0), (1.41, 1.41) and so
        // on.
        mesh.Append(shape, width * Vec2(std::cos(angle), std::sin(angle)));
    }
}

} // namespace drevan
