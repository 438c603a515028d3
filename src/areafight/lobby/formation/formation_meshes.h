#pragma once

#include "engine/ui/graphic.h"

#include <memory>

namespace drevan {

struct Formation;

/// The board of a formation: a grid of cells, those of its places in their own colour, centred on the pivot.
class FormationMeshes : public Graphic {
public:
    void SetFormation(std::shared_ptr<const Formation> formation, int columns, int rows);
    void InitPositionList(const Formation& formation);
    static int64_t CreateKey(int x, int y) { return (int64_t(x) << 31) | int64_t(y); }
    bool ContainsPositionList(int x, int y) const;

    Vec2 RectSize() const;
    /// The lower-left corner of a cell, from that of the grid.
    Vec2 GetPosition(int x, int y) const;
    /// The centre of a cell, from the pivot.
    Vec2 GetLocalPosition(int x, int y) const;
    bool IsInitialize() const { return bool(m_Formation); }
    float GridSize() const { return m_GridSize; }

    std::optional<Rect> ExpectedBounds() const override;
    bool DescribeBounds(Fingerprint& print) const override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(FormationMeshes, Graphic);
    /// From the grid's lower-left corner to the pivot, in whole units.
    Vec2 Offset() const;
    void CreateQuad(UiMesh& mesh, Vec2 offset, int x, int y) const;

    int m_GridSize = 40;
    int m_GridPadding = 4;
    Color m_GridBaseColor = Color(1, 1, 1, 0.15f);
    Color m_GridSetPosColor = Color(1, 1, 1, 1);
    std::shared_ptr<const Formation> m_Formation;
    std::vector<int64_t> m_PositionList;
    int m_DivX = 10;
    int m_DivY = 5;
};

} // namespace drevan
