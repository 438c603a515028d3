#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace drevan {

/// A corner of a flat triangle, in canvas units from the pivot of its rectangle.
struct UiVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// The triangles of one graphic. Winding does not matter: both sides are drawn.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    /// If not empty, the triangles to draw in place of `indices` where the mesh lies upright on the pixel grid at the
    /// size it was built for: there its soft edges fall between pixel centres, and fewer and shorter triangles show
    /// the same pixels.
    std::vector<uint32_t> gridIndices;

    /// The texture coordinates are those of the glyph atlas, where (0, 0) is solid, not of the graphic's texture.
    bool onGlyphAtlas = false;
    /// The colours leave out the graphic's alpha, which is applied when drawing: fading then rebuilds nothing.
    bool fadesWithGraphic = false;
    /// A point to be put exactly on a pixel corner, for meshes that were built in whole pixels from there.
    std::optional<Vec2> pixelAnchor;
    /// The lines of the glyph atlas that it draws, which must still be there when it is drawn.
    std::vector<uint32_t> atlasLines;

    bool empty() const { return indices.empty(); }
    void Clear();

    /// Returns the index of the new vertex.
    uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// kCorners in order around the quadrilateral.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddRect(const Rect& rect, Color color, const Rect& uv = {});
    /// Either mesh's triangles for the grid, where it has them, go with the other's.
    void Append(const UiMesh& other, Vec2 offset = {});
    /// Notes a line of the glyph atlas that it draws.
    void AddAtlasLine(uint32_t id);

    Rect Bounds() const;
    /// Has Bounds answer from memory, for a mesh that is finished: drawing asks for them in every frame. The member
    /// functions that change the mesh forget them; whoever changes its lists directly must call Clear first.
    void KeepBounds();
    /// Whether every index names a vertex.
    bool IsWhole() const;

    /// Makes it a shape of one colour, as transparent as it was.
    void Recolor(Color color);

    /// Spreads `uv` over `rect`, giving every vertex the texture coordinate of its place.
    void MapTexture(const Rect& rect, const Rect& uv);

    /// Keeps the points p with dot(normal, p) >= distance, of both lists of triangles.
    void CutAlong(Vec2 normal, float distance);
    void CutToRect(const Rect& rect);
    /// Keeps the sector that begins `start` degrees clockwise from straight up and spans `sweep` degrees clockwise.
    void CutToSector(Vec2 center, float start, float sweep);

private:
    std::optional<Rect> _keptBounds;
};

} // namespace drevan
