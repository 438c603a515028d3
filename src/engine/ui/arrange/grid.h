#pragma once

#include "engine/ui/arrange/flow.h"

namespace drevan {

/// Gives every child a cell of one size, filling one line after another.
class Grid final : public Flow {
public:
    Grid() { align = Align::Top; }

    /// A width of 0 shares the grid's own width among `columns`.
    Vec2 cell{100};
    Vec2 gap{0};
    /// Lines run down, not across.
    bool byColumns = false;
    /// 0: as many as fit.
    int columns = 0;
    int rows = 0;

    Vec2 cellSize() const;
    void SetCellSize(Vec2 size);
    /// The axis that a line runs along.
    Axis lineAxis() const { return byColumns ? kAxisY : kAxisX; }

    std::optional<float> Measure(Axis axis) const override;
    void PlaceChildren(Axis axis) override;

private:
    COMPONENT(Grid, Flow);
    int CellsPerLine(int count) const;
    float Extent(Axis axis, int cells) const;
};

} // namespace drevan
