/*
 * Draws a formation's board as one mesh of coloured quads and tells others where its cells lie.
 * SetFormation turns the places into integer keys and marks the mesh dirty; OnPopulateMesh later
 * looks cells up by key to pick their colour. Drawing, bounds and GetLocalPosition share the same
 * size and offset arithmetic, so icons placed by it land on the drawn cells.
 */
#include "areafight/lobby/formation/formation_meshes.h"

#include "areafight/master/formation.h"
#include "engine/ui/mesh/ui_mesh.h"

#include <algorithm>

namespace drevan {

SCHEMA(FormationMeshes, FIELDS(m_GridSize, m_GridPadding, m_GridBaseColor, m_GridSetPosColor, m_DivX, m_DivY));

void FormationMeshes::SetFormation(std::shared_ptr<const Formation> formation, int columns, int rows) {
    m_Formation = std::move(formation);
    m_DivX = columns;
    m_DivY = rows;
    m_PositionList.clear();
    // A null formation leaves the key list empty, and OnPopulateMesh then adds no quads.
    if (m_Formation) {
        InitPositionList(*m_Formation);
    }
    MarkMeshDirty();
    object().MarkChanged();
}

void FormationMeshes::InitPositionList(const Formation& formation) {
    m_PositionList.clear();
    for (const Formation::PlaceInfo& place : formation.places) {
        m_PositionList.push_back(CreateKey(place.x, place.y));
    }
}

bool FormationMeshes::ContainsPositionList(int x, int y) const {
    return std::ranges::find(m_PositionList, CreateKey(x, y)) != m_PositionList.end();
}

Vec2 FormationMeshes::RectSize() const {
    // There is padding on both outer edges too, hence count + 1: ten columns of 40 with padding 4
    // give 4 * 11 + 400 = 444.
    const auto length = [this](int count) { return float(m_GridPadding * (count + 1) + count * m_GridSize); };
    return {length(m_DivX), length(m_DivY)};
}

Vec2 FormationMeshes::GetPosition(int x, int y) const {
    return {float(m_GridPadding * (x + 1) + x * m_GridSize), float(m_GridPadding * (y + 1) + y * m_GridSize)};
}

Vec2 FormationMeshes::Offset() const {
    const Vec2 size = RectSize();
    // Whole pixels, as the grid's places are laid out.
    const int halfWidth = int(size.x) / 2;
    const int halfHeight = int(size.y) / 2;
    return {-float(halfWidth), -float(halfHeight)};
}

Vec2 FormationMeshes::GetLocalPosition(int x, int y) const {
    // For cell (0, 0) of a 10 by 5 board: offset (-222, -112), corner (4, 4) and half a cell (20,
    // 20) make (-198, -88).
    const int halfCell = m_GridSize / 2;
    const auto half = float(halfCell);
    return Offset() + GetPosition(x, y) + Vec2(half, half);
}

void FormationMeshes::CreateQuad(UiMesh& mesh, Vec2 offset, int x, int y) const {
    const Color tone = ContainsPositionList(x, y) ? m_GridSetPosColor : m_GridBaseColor;
    const Vec2 corner = offset + GetPosition(x, y);
    const float s = float(m_GridSize);
    // The quad relies on the four vertices being added in a row, so that their indices follow the
    // first.
    const uint32_t first = mesh.AddVertex(corner, tone);
    mesh.AddVertex(corner + Vec2(s, 0), tone);
    mesh.AddVertex(corner + Vec2(s, s), tone);
    mesh.AddVertex(corner + Vec2(0, s), tone);
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void FormationMeshes::OnPopulateMesh(UiMesh& mesh, const MeshContext&) {
    if (!m_Formation) {
        return;
    }
    const Vec2 offset = Offset();
    for (int y = 0; y < m_DivY; ++y) {
        for (int x = 0; x < m_DivX; ++x) {
            CreateQuad(mesh, offset, x, y);
        }
    }
}

void FormationMeshes::DescribeMesh(Fingerprint& print) const {
    // The places are part of the print because they decide which cells take the second colour.
    print.Add(m_GridSize, m_GridPadding, m_DivX, m_DivY, m_PositionList.size());
    for (const int64_t key : m_PositionList) {
        print.Add(key);
    }
}

std::optional<Rect> FormationMeshes::ExpectedBounds() const {
    const Vec2 size = RectSize();
    const Vec2 offset = Offset();
    return Rect{offset.x, offset.y, size.x, size.y};
}

bool FormationMeshes::DescribeBounds(Fingerprint& print) const {
    print.Add(m_GridSize, m_GridPadding, m_DivX, m_DivY);
    return true;
}

} // namespace drevan
