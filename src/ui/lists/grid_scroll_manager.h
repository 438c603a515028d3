#pragma once

#include "ui/lists/snapping_scroll.h"

namespace drevan {

class Grid;

/// A list whose children stand in a grid, and whose pages are its lines. `ScrollTo` takes the index of a child.
class GridScrollManager : public SnappingScroll {
public:
    /// The children of the content, hidden ones included.
    int itemNum() const { return _content->childCount(); }
    Ref<Grid> layout() const;

    float GetPageRange() const override;
    /// Columns and rows.
    Vec2 GetItemMatrix() const;
    /// The size of the view, less the grid's padding.
    Vec2 GetScrollVectorSize() const;
    /// From one line to the next. It is measured once there are two.
    float lineDistance();

private:
    COMPONENT(GridScrollManager, SnappingScroll);

    int ItemsPerLine() const;

    int pageCount() const override { return itemNum(); }
    float spacing() const override;
    float OffsetOf(int index, Axis along) override;
    float StepDistance() override { return lineDistance(); }
    int SnapIndex() const override { return GetPageIndex() * int(GetItemMatrix().x); }
    void ViewCheck() override;

    Vec2 firstItemPos{0};
    Vec2 nextItemPos{0};
};

} // namespace drevan
