/*
 * Works out the geometry of a grid for the scroll it derives from: the offset of a child's line,
 * the children on a line, and which of them are in view. Most sizes are read from the `Grid` at
 * each call, with a fallback for content that has none. The distance between lines is instead
 * measured from placed children and then kept.
 */
#include "ui/lists/grid_scroll_manager.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/grid.h"

namespace drevan {

SCHEMA(GridScrollManager);

Ref<Grid> GridScrollManager::layout() const {
    return _content->GetComponent<Grid>();
}

float GridScrollManager::spacing() const {
    return layout() ? layout()->gap[axis().value_or(kAxisY)] : 0;
}

float GridScrollManager::GetPageRange() const {
    return itemNum() < 1 || !layout() ? 1 : layout()->cellSize()[axis().value_or(kAxisY)];
}

Vec2 GridScrollManager::GetScrollVectorSize() const {
    const Padding padding = layout() ? layout()->padding : Padding();
    return ViewSize() - Vec2(padding.total(kAxisX), padding.total(kAxisY));
}

Vec2 GridScrollManager::GetItemMatrix() const {
    const Ref<Grid> grid = layout();
    if (!grid) {
        return Vec2(0);
    }
    const Axis line = grid->lineAxis();
    const float extent = GetScrollVectorSize()[line];
    const float cell = grid->cellSize()[line];
    int perLine = 0;
    int lines = 0;
    float filled = 0;
    for (int i = 1; i <= itemNum(); ++i) {
        filled += filled > 0 ? cell + grid->gap[line] : cell;
        // A line is full when one more gap and cell would not fit. With an extent of 320, cells of
        // 100 and gaps of 10, the third cell fills it to 320; seven children then make three
        // lines.
        if (cell + grid->gap[line] + filled > extent) {
            ++lines;
            perLine = perLine > 0 ? perLine : i;
            filled = 0;
        }
    }
    // Counts a last line that is only partly filled.
    lines += filled > 0 ? 1 : 0;
    return line == kAxisX ? Vec2(perLine, lines) : Vec2(lines, perLine);
}

int GridScrollManager::ItemsPerLine() const {
    const Ref<Grid> grid = layout();
    // At least 1, since `OffsetOf` divides by it.
    return grid ? std::max(1, ToInt((GetScrollVectorSize() / grid->cellSize())[grid->lineAxis()])) : 1;
}

float GridScrollManager::OffsetOf(int index, Axis along) {
    index = Clamp(index, 0, itemNum());
    const int line = index / ItemsPerLine();
    const float gap = along == kAxisY ? spacing() : itemNum() > 0 ? spacing() / float(itemNum()) : 0;
    // Content smaller than the view gives a limit of 0, so the list stays at its start.
    const float limit = std::max(0.0f, contentRect().size()[along] - GetScrollVectorSize()[along]);
    return std::min(GetPageRange() * float(line) + float(index) * gap, limit);
}

float GridScrollManager::lineDistance() {
    const auto placeOf = [this](size_t index) {
        return index < _listObjs.size() && _listObjs[index] ? _listObjs[index]->rect()->anchoredPosition() : Vec2(0);
    };
    // Zero stands for not measured, and `placeOf` also returns it for a missing child, so the
    // measuring is tried again until the second line exists. After that, changes to the grid do
    // not alter the result.
    if (nextItemPos == Vec2(0)) {
        firstItemPos = placeOf(0);
        nextItemPos = placeOf(size_t(ItemsPerLine()));
    }
    return std::abs((firstItemPos - nextItemPos)[axis().value_or(kAxisY)]);
}

void GridScrollManager::ViewCheck() {
    const Axis along = axis().value_or(kAxisX);
    const Vec2 cell = layout() ? layout()->cellSize() : Vec2(0);
    const float position = contentRect().anchoredPosition()[along];
    const float low = along == kAxisX ? -position : std::abs(position) - cell.y;
    // In a horizontal list with the content at -200 and a scroll size of 500, the window runs from
    // 200 to 700. A child 100 wide at 250 has its near edge at 200 and is just in view.
    const float high = along == kAxisX ? GetScrollSize() - position : std::abs(GetScrollSize() + position) + cell.x;

    // The child count and the list can differ in length, so the loop stops at the shorter.
    for (size_t i = 0; i < size_t(itemNum()) && i < _listObjs.size(); ++i) {
        if (const Ref<SceneObject> child = _listObjs[i]) {
            const float edge = std::abs(child->rect()->anchoredPosition()[along]) - child->rect()->size()[along] / 2;
            ReportView(*child, edge >= low && edge <= high);
        }
    }
}

} // namespace drevan
