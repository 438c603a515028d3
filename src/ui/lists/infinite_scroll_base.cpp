/*
 * Runs a long list on a small pool of objects, which are moved round and bound to new indexes as
 * the content scrolls. Build clears the old pool, settles scroll view and direction, then creates
 * the objects. From then on OnFrame advances a running glide, lets Recycle bring the pool to where
 * the content is, and reports the page. The deque's order, the objects' positions and
 * _currentItemNo describe the same state, so a step must change them together. Jumps only place
 * the content, and the pool follows at the next Recycle.
 */
#include "ui/lists/infinite_scroll_base.h"

#include "engine/device/input.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/lists/glide.h"
#include "ui/lists/pager_manager.h"

namespace drevan {

SCHEMA(InfiniteScrollCell);
SCHEMA(InfiniteScrollItemBase);
SCHEMA(InfiniteScrollItemGroupBase, FIELDS(_itemObjs));
SCHEMA(InfiniteScrollBase,
       FIELDS(_content, _itemBase, _createItemMaxCount, _isHorizontal, _clickDifference, _spacing, _addHeight,
              _addWidth, _craeteMode),
       OPTIONAL_FIELDS(_pageContoroller, _scrollRect));

namespace {

constexpr float kGlideSeconds = 0.3f;
// The search in GetPageIndex starts from this distance, in the units of the content's position. If
// each object lies farther away than this, the page is reported as 0.
constexpr float kFarthestPage = 1000;
constexpr int kScrollViewSearchLevels = 3;

int IndexOf(const Ref<UiRect>& object) {
    const auto cell = object->GetComponent<InfiniteScrollCell>();
    return cell ? cell->DataIndex : 0;
}

} // namespace

float InfiniteScrollBase::itemSize() const {
    // Read once and kept; a negative value means not read yet. A template resized later goes
    // unnoticed until SetItemBase clears the value.
    if (_itemBase && _itemSize < 0) {
        _itemSize = _itemBase->sizeDelta()[axis()];
    }
    return _itemSize;
}

void InfiniteScrollBase::SetItemBase(Ref<UiRect> itemBase) {
    _itemBase = std::move(itemBase);
    _itemSize = -1;
    // These are copies of the former template, so the next build must not take them. Objects
    // already in the pool stay until dataReset.
    for (const Ref<UiRect>& copy : std::exchange(_preparedItems, {})) {
        if (copy) {
            Destroy(copy->object());
        }
    }
}

void InfiniteScrollBase::PrepareItems() {
    if (!_itemBase) {
        return;
    }
    // As a build does first: the copies are hidden, as the template is.
    _itemBase->object().SetActive(false);
    std::erase_if(_preparedItems, [](const Ref<UiRect>& copy) { return !copy; });
    // Only tops up: with a maximum of 5 and 2 copies left, 3 are made. They sit beside the
    // template and not in the content, where dataReset would destroy them.
    while (int(_preparedItems.size()) < _createItemMaxCount) {
        _preparedItems.push_back(Instantiate(_itemBase, _itemBase->object().parent()));
    }
}

Ref<UiRect> InfiniteScrollBase::CopyItemBase() {
    while (!_preparedItems.empty()) {
        const Ref<UiRect> copy = _preparedItems.front();
        _preparedItems.erase(_preparedItems.begin());
        if (copy) {
            copy->object().SetParent(_content);
            return copy;
        }
    }
    return Instantiate(_itemBase, _content);
}

// Positions grow to the right or downwards, or the opposite way for RightorDown. With a pitch of
// 110, a vertical LeftorUp list steps by (0, -110).
Vec2 InfiniteScrollBase::stride() const {
    return (_isHorizontal ? Vec2(1, 0) : Vec2(0, -1)) * (_craeteMode == CreateMode::RightorDown ? -pitch() : pitch());
}

int InfiniteScrollBase::pageCount() const {
    const auto row = _itemBase->GetComponent<InfiniteScrollItemGroupBase>();
    // An empty row counts as one item, which keeps the division below from dividing by zero.
    // Rounding up gives a part-filled row its own page: 23 items in rows of 5 make (23 + 4) / 5 =
    // 5.
    const int perPage = row ? std::max(1, row->itemNum()) : 1;
    return (dataCount() + perPage - 1) / perPage;
}

bool InfiniteScrollBase::endless() const {
    return !_scrollRect || _scrollRect->movement == ScrollView::Movement::Unrestricted;
}

float InfiniteScrollBase::anchoredPosition() const {
    const float position = Round(rectTransform()->anchoredPosition()[axis()]);
    return _isHorizontal ? position : -position;
}

// Not the inverse of anchoredPosition in a vertical list: after 300 is set here, that one answers
// -300.
void InfiniteScrollBase::SetAnchoredPosition(float position) {
    Vec2 anchored = rectTransform()->anchoredPosition();
    anchored[axis()] = position;
    rectTransform()->SetAnchoredPosition(anchored);
}

void InfiniteScrollBase::SetContentLength(float length) {
    Vec2 size = rectTransform()->sizeDelta();
    size[axis()] = length;
    rectTransform()->SetSizeDelta(size);
}

void InfiniteScrollBase::Reset() {
    ClearData();
    Init();
}

void InfiniteScrollBase::dataReset() {
    _viewItemList.clear();
    _itemList.clear();
    _startPosition = Vec2(0);
    // StepsDue adds this count to the content's position, so it has to return to 0 along with the
    // content below.
    _currentItemNo = 0;
    if (_scrollRect) {
        _scrollRect->StopMovement();
    }
    if (_pageContoroller) {
        _pageContoroller->ClearPage();
    }
    // Every child of the content goes, not only the pool's objects, so nothing lasting can be
    // parented there. Counting down keeps the remaining indexes valid.
    for (int i = _content->childCount() - 1; i >= 0; --i) {
        DestroyNow(_content->child(i));
    }
    rectTransform()->SetAnchoredPosition(Vec2(0));
    SetContentLength(0);
}

void InfiniteScrollBase::Init() {
    Build(true);
}

void InfiniteScrollBase::InitUnshown() {
    Build(false);
}

// The order matters: endless needs the scroll view and stride needs the create mode, so both are
// settled before objects are placed and the content is measured.
void InfiniteScrollBase::Build(bool show) {
    dataReset();
    FindScrollView();
    if (_scrollRect) {
        _scrollRect->horizontal = _isHorizontal;
        _scrollRect->vertical = !_isHorizontal;
    }
    ReadCreateMode();
    _itemBase->object().SetActive(false);
    CreatePool(show);

    for (int i = 0; _pageContoroller && i < dataCount(); ++i) {
        _pageContoroller->AddPage(Bind(&InfiniteScrollBase::MoveItemForIndex));
    }
    if (!endless() && _itemBase->GetComponent<InfiniteScrollCell>()) {
        // With 5 pages, an item size of 100 and a spacing of 10, this gives 5 * 110 + 10 = 560,
        // plus the extra length.
        SetContentLength(float(pageCount()) * pitch() + _spacing + (_isHorizontal ? _addWidth : _addHeight));
    }
}

void InfiniteScrollBase::FindScrollView() {
    Ref<SceneObject> above = object().parent();
    // A view that is bound or was found by an earlier build is kept, as the loop then does not
    // run.
    for (int level = 0; level < kScrollViewSearchLevels && above && !_scrollRect; ++level, above = above->parent()) {
        _scrollRect = above->GetComponent<ScrollView>();
    }
    if (!_scrollRect) {
        _scrollRect = GetComponent<ScrollView>();
    }
}

// Only the anchors along the axis count, so that the content can stretch across it.
void InfiniteScrollBase::ReadCreateMode() {
    const float anchor = rectTransform()->anchorMin()[axis()];
    if (anchor != rectTransform()->anchorMax()[axis()]) {
        return;
    }
    // Vertical anchors count from the bottom, so a top anchor of 1 becomes 0 and gives LeftorUp.
    // Other values, such as 0.25, leave the mode as it was.
    const float fromStart = _isHorizontal ? anchor : 1 - anchor;
    _craeteMode = fromStart == 0      ? CreateMode::LeftorUp
                  : fromStart == 1    ? CreateMode::RightorDown
                  : fromStart == 0.5f ? CreateMode::Center
                                      : _craeteMode;
}

void InfiniteScrollBase::CreatePool(bool show) {
    for (int i = 0; i < _createItemMaxCount && i < dataCount(); ++i) {
        const Ref<UiRect> copy = CopyItemBase();
        copy->object().SetName(std::to_string(i));
        copy->SetAnchoredPosition(stride() * float(i));
        _viewItemList.push_back(copy);
        copy->object().SetActive(true);
        if (const auto cell = copy->GetComponent<InfiniteScrollCell>()) {
            // Bound before it is shown, because ShowIndex reads the index from the cell.
            cell->DataIndex = i;
            if (show) {
                ShowIndex(copy->object());
            }
        }

        if (const auto item = copy->GetComponent<InfiniteScrollItemBase>()) {
            // This list keeps the order of creation while _viewItemList turns.
            // InfiniteScrollEx2::InitScroll counts on that: with a pool of 5, index 7 is held by
            // object 7 % 5 = 2.
            _itemList.push_back(item);
        } else if (const auto row = copy->GetComponent<InfiniteScrollItemGroupBase>()) {
            for (const auto& object : row->itemObjs()) {
                _itemList.push_back(object->GetComponent<InfiniteScrollItemBase>());
            }
        }
    }
}

void InfiniteScrollBase::ShowIndex(SceneObject& object) {
    if (const auto cell = object.GetComponent<InfiniteScrollCell>();
        cell && cell->DataIndex >= 0 && cell->DataIndex < dataCount()) {
        ShowCell(*cell, false);
    }
}

void InfiniteScrollBase::ShowPool() {
    for (const Ref<UiRect>& object : _viewItemList) {
        ShowIndex(object->object());
    }
}

void InfiniteScrollBase::GroupItemUpdateData() {
    for (size_t i = 0; i < _viewItemList.size() && dataCount() > 0; ++i) {
        if (const auto cell = _viewItemList[i]->GetComponent<InfiniteScrollCell>()) {
            ShowCell(*cell, true);
        }
    }
}

void InfiniteScrollBase::OnFrame() {
    if (dataCount() == 0) {
        return;
    }
    if (dataCount() == 1 && _scrollRect) {
        _scrollRect->horizontal = _scrollRect->vertical = false;
    }
    if (_isGlideHeld && !Input::primaryHeld()) {
        // On from where it was held, to where it was going.
        _isGlideHeld = false;
        // The resumed glide gets the full time again, however little of the way is left.
        _animationCurve = GlideCurve(kGlideSeconds);
        _startPosition = rectTransform()->anchoredPosition();
        _isScrollAnimation = true;
    }
    if (_isScrollAnimation) {
        // The glide moves the content first, so that Recycle and the page below work with this
        // frame's position.
        ForcedRemoval();
    }
    Recycle();

    const int page = GetPageIndex();
    if (_pageContoroller) {
        _pageContoroller->SetPage(page);
    }
    _onMoveUpdate(page);
}

// A long jump, such as opening a ranking at the player's row, takes each object round many times: it is given every
// index it passes, but shows only the last, once all have moved.
void InfiniteScrollBase::Recycle(bool show) {
    // A pitch of 0 would keep the loops in StepsDue from ever ending, and a single object would be
    // its own neighbour in RecycleOne.
    if (_viewItemList.size() < 2 || pitch() <= 0) {
        return;
    }
    const int steps = StepsDue();
    const bool forward = steps > 0;
    // Whole turns are taken at once and the rest singly: 23 steps with a pool of 5 become 4 turns
    // and 3 single steps. RecycleOne ends the loop early at the end of a list that does not wrap.
    int moved = TurnPool(steps);
    while (moved < std::abs(steps) && RecycleOne(forward)) {
        ++moved;
    }
    if (!show) {
        return;
    }
    // In the order they moved: those that went forward lie at the back, the last of them last.
    const int count = int(_viewItemList.size());
    const int shown = std::min(moved, count);
    for (int i = 0; i < shown; ++i) {
        ShowIndex(_viewItemList[size_t(forward ? count - shown + i : shown - 1 - i)]->object());
    }
}

// Counted before any is taken, because the centred rule would otherwise step there and back in every frame.
int InfiniteScrollBase::StepsDue() const {
    const bool centred = _craeteMode == CreateMode::Center;
    const float forwardBelow = centred ? -(rectTransform()->sizeDelta().x * 0.5f + itemSize() * 0.5f) : -pitch();
    const float backwardAbove = centred ? -itemSize() : 0.000001f;
    const float position = _craeteMode == CreateMode::RightorDown ? -anchoredPosition() : anchoredPosition();
    // How far the front object is from the origin of the view.
    const auto front = [&](int steps) { return position + float(_currentItemNo + steps) * pitch(); };

    // For LeftorUp with a pitch of 100 and the content at -250, the front goes from -250 over -150
    // to -50, which is 2 steps. At exactly -100 nothing moves yet.
    int steps = 0;
    while (front(steps) < forwardBelow) {
        ++steps;
    }
    while (front(steps) > backwardAbove) {
        --steps;
    }
    return steps;
}

// A whole turn leaves the objects in their order, each a pool's length on, as that many single steps would.
int InfiniteScrollBase::TurnPool(int steps) {
    const int count = int(_viewItemList.size());
    const int pages = pageCount();
    // Only a pool of one object a page holds indexes one apart, round the end of a carousel too.
    if (count == 0 || count > pages) {
        return 0;
    }
    const bool forward = steps > 0;
    const bool wraps = endless() || _craeteMode == CreateMode::Center;
    int turns = std::abs(steps) / count;
    if (!wraps) {
        // A list with ends stops at its last page.
        const int room = forward ? pages - 1 - IndexOf(_viewItemList.back()) : IndexOf(_viewItemList.front());
        turns = std::min(turns, std::max(room, 0) / count);
    }
    if (turns == 0) {
        return 0;
    }
    const int shift = (forward ? 1 : -1) * turns * count;
    for (const Ref<UiRect>& object : _viewItemList) {
        object->SetAnchoredPosition(object->anchoredPosition() + stride() * float(shift));
        if (const auto cell = object->GetComponent<InfiniteScrollCell>()) {
            // The second modulo is for negative results: index 3 turned back by 5 among 12 pages
            // gives -2, then 10.
            cell->DataIndex = wraps ? ((cell->DataIndex + shift) % pages + pages) % pages : cell->DataIndex + shift;
        }
    }
    _currentItemNo += shift;
    return turns * count;
}

bool InfiniteScrollBase::RecycleOne(bool forward) {
    if (_viewItemList.empty()) {
        return false;
    }
    const Ref<UiRect> neighbour = forward ? _viewItemList.back() : _viewItemList.front();
    const Ref<UiRect> moved = forward ? _viewItemList.front() : _viewItemList.back();
    int index = IndexOf(neighbour) + (forward ? 1 : -1);
    if (forward ? index >= pageCount() : index < 0) {
        // A list with ends must not show its other end when it is pulled past one.
        if (!endless() && _craeteMode != CreateMode::Center) {
            return false;
        }
        index = forward ? 0 : pageCount() - 1;
    }

    if (forward) {
        _viewItemList.pop_front();
        _viewItemList.push_back(moved);
    } else {
        _viewItemList.pop_back();
        _viewItemList.push_front(moved);
    }
    _currentItemNo += forward ? 1 : -1;
    // Placed from the neighbour, not from the index, so that positions run on evenly when the
    // index wraps.
    moved->SetAnchoredPosition(neighbour->anchoredPosition() + (forward ? stride() : -stride()));
    if (const auto cell = moved->GetComponent<InfiniteScrollCell>()) {
        cell->DataIndex = index;
    }
    return true;
}

// The distance is taken with the signs: comparing magnitudes alone would rank the object one pitch before the origin
// with the one one pitch after it, and a carousel swiped back would report the page ahead of the one it shows.
int InfiniteScrollBase::GetPageIndex() const {
    const float content = rectTransform()->anchoredPosition()[axis()];
    float best = kFarthestPage;
    int page = 0;
    for (const auto& object : _viewItemList) {
        // On a tie the later object in the deque wins: with objects at 100 and 200 and the content
        // at -150, both are 50 away and the second is reported.
        if (const float distance = std::abs(object->anchoredPosition()[axis()] + content); distance <= best) {
            best = distance;
            page = IndexOf(object);
        }
    }
    return page;
}

void InfiniteScrollBase::MoveItemForIndex(int index, bool) {
    if (index < 0 || index >= dataCount()) {
        return;
    }
    if (_scrollRect) {
        _scrollRect->StopMovement();
    }
    const int page = GetPageIndex();
    int steps = index - page;
    if (endless()) {
        const int count = pageCount();
        // Steps forward round the ring: among 10 pages, going from 9 to 1 is 2 ahead, while 1 to 9
        // is 8 ahead and becomes -2.
        const int ahead = (steps % count + count) % count;
        steps = ahead <= count - ahead ? ahead : ahead - count;
    }
    const auto shown = std::ranges::find(_viewItemList, page, IndexOf);
    const Vec2 reference = shown != _viewItemList.end() ? (*shown)->anchoredPosition() : Vec2(0);

    _animationCurve = GlideCurve(kGlideSeconds);
    // The content takes the negated place of the target, which brings that object to the origin.
    // The target may not be in the pool yet, so its place is worked out from the object now shown.
    _destPosition = -(reference + stride() * float(steps));
    _startPosition = rectTransform()->anchoredPosition();
    _isScrollAnimation = true;
    _isGlideHeld = false;
    _scrollMode = ScrollMode::AutoMove;
}

void InfiniteScrollBase::ForcedRemoval() {
    if (Glide(*rectTransform(), _startPosition, _destPosition, _animationCurve)) {
        // Cleared before the callback, so that a glide started from within it is not cancelled
        // here.
        _isScrollAnimation = false;
        _scrollMode = ScrollMode::Wait;
        _onMoveEnd(GetPageIndex());
    }
}

void InfiniteScrollBase::SimpleMoveItem(int index) {
    SetAnchoredPosition(float(index) * (_isHorizontal ? -pitch() : pitch()));
    // Keeps destPosition in agreement with the jump.
    _destPosition = rectTransform()->anchoredPosition();
}

void InfiniteScrollBase::SimpleMoveItemInRect(int index) {
    const float overflow = rectTransform()->sizeDelta()[axis()] - _content->parent()->rect()->size()[axis()];
    // With a pitch of 100, content of 1000 and a view of 400, index 8 stops at 600 instead of 800.
    // Content shorter than the view gives a negative overflow, and the outer max keeps it at 0.
    SetAnchoredPosition(std::max(0.0f, std::min(float(index) * pitch(), overflow)));
}

void InfiniteScrollBase::OnDragReady(PointerEvent&) {
    if (_isScrollAnimation) {
        _isScrollAnimation = false;
        // OnFrame resumes the glide once the press is over, unless OnDragBegin drops it first
        // because the finger began to drag.
        _isGlideHeld = true;
    }
}

void InfiniteScrollBase::OnDragBegin(PointerEvent& event) {
    _scrollMode = ScrollMode::DragMove;
    _isScrollAnimation = false;
    _isGlideHeld = false;
    _shortDrag.Begin(event.position);
}

void InfiniteScrollBase::OnDragEnd(PointerEvent& event) {
    _scrollMode = ScrollMode::Wait;
    _shortDrag.End(event.position, _clickDifference);
}

void InfiniteScrollBase::OnPointerCancel(PointerEvent&) {
    // Only a drag is ended here; a glide keeps its AutoMove mode.
    if (_scrollMode == ScrollMode::DragMove) {
        _scrollMode = ScrollMode::Wait;
    }
}

} // namespace drevan
