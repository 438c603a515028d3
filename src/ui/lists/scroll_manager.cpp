/*
 * Supplies the geometry of a list with one page for each active child, while the snapping base
 * does the moving. The page length is the content's length shared out evenly, and offsets, the
 * page index and the view test all rest on it, so children are taken to be equally long. The
 * content must have its length before any of this is meaningful. With `_isSingleScroll`, a release
 * is turned into a single step before the base can treat it as a fling.
 */
#include "ui/lists/scroll_manager.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/lists/pager_manager.h"

#include <algorithm>

namespace drevan {

SCHEMA(ScrollManager, FIELDS(_isSingleScroll));

void ScrollManager::OnBegin() {
    // The wheel would leave it between two pages.
    if (const auto view = scrollView(); view && _isSingleScroll) {
        view->wheelStep = 0;
    }
}

void ScrollManager::OnDragEnd(PointerEvent& event) {
    // A single step goes by where the content was let go, not by where it would coast to in this frame.
    if (_isSingleScroll && _isAutoScroll) {
        StopMovement();
    }
    Super::OnDragEnd(event);
}

int ScrollManager::enableListObjNum() const {
    return int(std::ranges::count_if(_listObjs, [](const auto& child) { return child && child->active(); }));
}

void ScrollManager::ResetPager() {
    if (_pageContoroller) {
        _pageContoroller->Reset(enableListObjNum());
    }
}

Ref<Stack> ScrollManager::stack() const {
    if (!axis()) {
        return nullptr;
    }
    return axis() == kAxisX ? Ref<Stack>(_content->GetComponent<Row>()) : _content->GetComponent<Column>();
}

float ScrollManager::spacing() const {
    return stack() ? stack()->gap : 0;
}

// With no active child the result is 1, which is still fit to divide by. Across, the range
// includes one gap: four children of 100 with gaps of 10 fill 430, and (430 + 10) / 4 = 110. Down,
// it leaves the gaps out: (430 - 30) / 4 = 100 without padding.
float ScrollManager::GetPageRange() const {
    const auto count = float(enableListObjNum());
    if (count < 1 || !axis()) {
        return count < 1 ? 1 : 0;
    }
    if (axis() == kAxisX) {
        return (contentRect().width() + spacing()) / count;
    }
    const float margins = stack() ? stack()->padding.top - stack()->padding.bottom : 0;
    return (contentRect().height() - (count - 1) * spacing() - margins) / count;
}

int ScrollManager::GetMaxViewContents() const {
    const Padding padding = stack() ? stack()->padding : Padding();
    const float margins = axis() == kAxisX ? padding.right - padding.left : padding.top - padding.bottom;
    const float range = GetPageRange();
    return range > 0 ? std::max(0, ToInt((GetScrollSize() - margins) / range)) : 0;
}

// Five children of 100 in a column with gaps of 10 are 540 long. A view of 210 holds two, so
// `last` is 3. Index 2 gives 200 + 20 = 220, and index 9 is held at 3, giving 330, which is also
// the limit, 540 - 210.
float ScrollManager::OffsetOf(int index, Axis along) {
    StopMovement();
    const int inView = GetMaxViewContents();
    const int last = enableListObjNum() - inView;
    // A list that is less than two views long always goes to its start.
    const auto page = float(last >= inView ? Clamp(index, 0, last) : 0);
    // The vertical range lacks the gaps, so each page adds a whole one. The horizontal range has
    // them already, and there a single gap is spread over the pages up to `last`.
    const float gap = along == kAxisY ? spacing() : last > 0 ? spacing() / float(last) : 0;
    const float limit = std::max(0.0f, contentRect().size()[along] - GetScrollSize());
    return std::min(page * GetPageRange() + page * gap, limit);
}

// The distance between the starts of the first two children. Zero makes `AutoMove` go straight to
// its destination.
float ScrollManager::StepDistance() {
    if (_listObjs.size() < 2 || !_listObjs[0] || !_listObjs[1] || !axis()) {
        return 0;
    }
    return std::abs((_listObjs[0]->rect()->anchoredPosition() - _listObjs[1]->rect()->anchoredPosition())[*axis()]);
}

void ScrollManager::ViewCheck() {
    const int count = enableListObjNum();
    const Axis along = axis().value_or(kAxisX);
    const float range = GetPageRange();
    const float gap = spacing();
    const float position = contentRect().anchoredPosition()[along];
    const float low = along == kAxisX ? -position : std::abs(position);
    const float high = along == kAxisX ? GetScrollSize() - position : std::abs(GetScrollSize() + position);
    const auto inBand = [&](float edge) { return std::abs(edge) >= low && std::abs(edge) <= high; };

    // An entry's place in the list is taken as its place on screen, so active children must come
    // before inactive ones.
    for (size_t i = 0; i < size_t(count) && i < _listObjs.size(); ++i) {
        if (const Ref<SceneObject> child = _listObjs[i]) {
            // With the content at x -220 in a view of 200, the band is 220 to 420. Of five
            // children of 100 with gaps of 10, the second has edges at 112 and 212 and is out; the
            // third starts at 224 and is in.
            const float start = float(i) * range + float(i) * (gap / float(count));
            ReportView(*child, inBand(start) || inBand(start + child->rect()->size()[along]));
        }
    }
}

void ScrollManager::FollowPage() {
    if (_isSingleScroll && _dragMode == DragMode::Inertial) {
        // This sets `_dragMode` to `End`, which keeps the base from starting its own snap later in
        // the same frame.
        SingleMove();
    }
    if (_pageContoroller) {
        _pageContoroller->SetPage(GetPageIndex());
    }
}

} // namespace drevan
