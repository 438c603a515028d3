#pragma once

#include "ui/lists/snapping_scroll.h"

namespace drevan {

class Stack;

/// A list whose pages are its children, in a row or column.
class ScrollManager : public SnappingScroll {
public:
    /// How many of the children are switched on.
    int enableListObjNum() const;
    /// Gives the pager one dot for each of those.
    void ResetPager();

    float GetPageRange() const override;
    /// How many whole pages fit in the view.
    int GetMaxViewContents() const;

    void OnBegin() override;
    void OnDragEnd(PointerEvent& event) override;

private:
    COMPONENT(ScrollManager, SnappingScroll);

    /// The content's row or column, if it runs along the axis.
    Ref<Stack> stack() const;

    int pageCount() const override { return enableListObjNum(); }
    float spacing() const override;
    float OffsetOf(int index, Axis along) override;
    float StepDistance() override;
    void ViewCheck() override;
    void FollowPage() override;

    /// A release turns one page at most. For horizontal lists.
    bool _isSingleScroll = false;
};

} // namespace drevan
