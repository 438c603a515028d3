#include "engine/ui/arrange/grid.h"

#include "engine/scene/ui_rect.h"

#include <algorithm>

namespace drevan {

SCHEMA(Grid, FIELDS(cell, gap, byColumns, columns, rows));

namespace {

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

Vec2 Grid::cellSize() const {
    if (cell.x > 0 || columns <= 0) {
        return cell;
    }
    return {(Room(kAxisX) + gap.x) / float(columns) - gap.x, cell.y};
}

void Grid::SetCellSize(Vec2 size) {
    cell = size;
    Invalidate();
}

int Grid::CellsPerLine(int count) const {
    if (const int fixed = byColumns ? rows : columns; fixed > 0) {
        return fixed;
    }
    if (const int lines = byColumns ? columns : rows; lines > 0) {
        return std::max(1, DivideUp(count, lines));
    }
    constexpr float kSlack = 0.001f;
    const Axis axis = lineAxis();
    return Clamp(FloorToInt((Room(axis) + gap[axis] + kSlack) / (cellSize()[axis] + gap[axis])), 1, 1000);
}

float Grid::Extent(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize()[axis] + gap[axis]) - gap[axis] : 0;
}

std::optional<float> Grid::Measure(Axis axis) const {
    const int count = int(Members().size());
    const int perLine = CellsPerLine(count);
    return Extent(axis, axis == lineAxis() ? std::min(count, perLine) : DivideUp(count, perLine)) + padding.total(axis);
}

// Which line a child is on can depend on either length, so both passes place both axes.
void Grid::PlaceChildren(Axis) {
    const auto members = Members();
    const int count = int(members.size());
    const int perLine = CellsPerLine(count);
    const Vec2 size = cellSize();
    for (const Axis axis : {kAxisX, kAxisY}) {
        const bool along = axis == lineAxis();
        // A short first line stands where it would in a full grid, unless it is asked to be in the very centre.
        const int lineCells = align == Align::Center ? std::min(count, perLine) : perLine;
        const float lead = Lead(axis, Room(axis) - Extent(axis, along ? lineCells : DivideUp(count, perLine)));
        for (int i = 0; i < count; ++i) {
            const int place = along ? i % perLine : i / perLine;
            Put(*members[size_t(i)], axis, lead + float(place) * (size[axis] + gap[axis]), size[axis], true);
        }
    }
}

} // namespace drevan
