/*
 * Builds a mesh of 16 vertices and nine cells, whose colour fades from the opaque middle to the
 * clear outer ring. Subclasses supply the column and row positions, and both the size and the mesh
 * are derived from them.
 */
#include "ui/widgets/faded_rect.h"

namespace drevan {

SCHEMA(FadedRect);

namespace {

/// The diagonal of a cell: bottom left to top right, or top left to bottom right.
enum Quad { BLTR, TLBR };

// Only the two inner indices are opaque, on either axis.
constexpr int COLOR_ALPHA[] = {0, 1, 1, 0};
/// From the top left. In each corner the diagonal goes through the opaque vertex.
constexpr Quad MESH_QUAD[] = {TLBR, TLBR, BLTR, TLBR, TLBR, BLTR, BLTR, TLBR, TLBR};

} // namespace

int FadedRect::GetAlpha(int x, int y) const {
    // The mask keeps the index within the table. A vertex is opaque only if its column and its row
    // both are: (1, 2) gives 255, (0, 2) gives 0.
    return 255 * (COLOR_ALPHA[x & 3] & COLOR_ALPHA[y & 3]);
}

void FadedRect::DescribeMesh(Fingerprint& print) const {
    for (int i = 0; i < 4; ++i) {
        // One inner row and one inner column describe the default alpha fully, since it combines a
        // column part with a row part.
        print.Add(GetPosX(i), GetPosY(i), GetAlpha(i, 1), GetAlpha(1, i));
    }
}

void FadedRect::OnPopulateMesh(UiMesh& mesh, const MeshContext&) {
    const Vec2 size{sizeX(), sizeY()};
    // The texture coordinates below divide by the size, so a zero must not get that far.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const Color tone = color();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Vec2 point{GetPosX(x), GetPosY(y)};
            const Color bytes = Color::FromBytes(ToInt(tone.r * 255), ToInt(tone.g * 255), ToInt(tone.b * 255),
                                                 ToInt(float(GetAlpha(x, y)) * tone.a));
            // Moves the corner-based position so that the middle lies on the pivot.
            mesh.AddVertex(point - size * 0.5f, bytes, point / size);
        }
    }
    for (uint32_t column = 0; column < 3; ++column) {
        for (uint32_t row = 0; row < 3; ++row) {
            // Vertices are numbered along the rows, four to a row: column 1 of row 2 starts at 9
            // and ends at 14.
            const uint32_t topLeft = 4 * row + column;
            const uint32_t topRight = topLeft + 1;
            const uint32_t bottomLeft = topLeft + 4;
            const uint32_t bottomRight = topLeft + 5;
            if (MESH_QUAD[3 * row + column] == TLBR) {
                mesh.AddTriangle(bottomLeft, topLeft, bottomRight);
                mesh.AddTriangle(bottomRight, topLeft, topRight);
            } else {
                // Both branches wind their triangles the same way round, clockwise with y pointing
                // up.
                mesh.AddTriangle(bottomLeft, topLeft, topRight);
                mesh.AddTriangle(bottomLeft, topRight, bottomRight);
            }
        }
    }
}

} // namespace drevan
