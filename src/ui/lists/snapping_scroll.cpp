/*
 * Moves a list's content to an index and snaps it to a page after a drag. `ScrollTo` sets the
 * start and the destination, then `OnLateFrame` advances the content until it arrives and runs the
 * finish callback. A drag sets `_dragMode` to `Move`, its release to `Inertial`, and the snap to
 * `End`; while it is `Inertial`, each late frame checks whether the content has slowed enough.
 * Subclasses supply the page length, the offsets and the view test.
 */
#include "ui/lists/snapping_scroll.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_scaler.h"
#include "ui/lists/glide.h"
#include "ui/lists/pager_manager.h"
#include "ui/lists/scroll_manager_item.h"

namespace drevan {

SCHEMA(SnappingScroll,
       FIELDS(_content, _singleScrollRatio, _isAutoScroll, _autoScrollTime, _scrollLimidSpeed, _clickDifference,
              _moveType, _animCurve),
       OPTIONAL_FIELDS(_pageContoroller, _scaler, _scrollRect, _rectTransform));

namespace {

constexpr float kStepsPerSecond = 2.5f;

/// The content moves left to show what is further right, and up to show what is further down.
float Onward(Axis axis) {
    return axis == kAxisX ? -1 : 1;
}

} // namespace

Ref<ScrollView> SnappingScroll::scrollView() const {
    return _scrollRect ? _scrollRect : GetComponent<ScrollView>();
}

std::optional<Axis> SnappingScroll::axis() const {
    const Ref<ScrollView> view = scrollView();
    if (!view || (!view->horizontal && !view->vertical)) {
        return std::nullopt;
    }
    return view->horizontal ? kAxisX : kAxisY;
}

Vec2 SnappingScroll::ViewSize() const {
    const Ref<UiRect> view = _rectTransform ? _rectTransform : object().rect();
    if (!_scaler) {
        return view->size();
    }
    // The size the anchors would give in a parent of the reference size: 1920 wide, anchored from
    // 0 to 1 with a size delta of -120, makes 1800.
    return _scaler->referenceSize() * (view->anchorMax() - view->anchorMin()) + view->sizeDelta();
}

float SnappingScroll::GetScrollSize() const {
    return axis() ? ViewSize()[*axis()] : 0;
}

bool SnappingScroll::InitFinished() const {
    return _content && axis() && contentRect().size()[*axis()] > 0;
}

int SnappingScroll::GetPageIndex() const {
    const auto along = axis();
    const float range = GetPageRange();
    if (!along || range <= 0) {
        return 0;
    }
    // In a row with pages of 110, x -220 is page 2. Content pulled back past its start gives 0,
    // but nothing here caps the index at the last page.
    return std::max(0, RoundToInt(Onward(*along) * contentRect().anchoredPosition()[*along] / range));
}

void SnappingScroll::AddChild(Ref<SceneObject> obj) {
    _listObjs.push_back(obj);
    if (const auto item = obj->GetComponent<ScrollManagerItem>()) {
        item->SetOnBeginDragCallback(Bind(&SnappingScroll::OnReleaseButton));
    }
    if (_pageContoroller) {
        _pageContoroller->AddPage(Bind(&SnappingScroll::ScrollTo));
    }
}

void SnappingScroll::DeleteData(int index) {
    if (index < 0 || index >= int(_listObjs.size())) {
        return;
    }
    Destroy(_listObjs[size_t(index)]);
    _listObjs.erase(_listObjs.begin() + index);
    if (_pageContoroller) {
        // The last dot goes whichever child went. Later children move down one index, so the dots
        // that remain still carry the right ones.
        _pageContoroller->DeletePage();
    }
}

void SnappingScroll::SetData(int index, Callback<void(int)> finishCallback, bool flashMove, Ref<ScreenScaler> scaler) {
    // Stored first, because a flash move runs it before `ScrollTo` returns.
    _finishScrollCallback = std::move(finishCallback);
    ScrollTo(index, flashMove);
    _scaler = scaler;
}

void SnappingScroll::StopMovement() {
    if (const auto view = scrollView()) {
        view->StopMovement();
    }
}

void SnappingScroll::ScrollTo(int index, bool flashMove) {
    ArrangeNow();
    _startPosition = contentRect().anchoredPosition();
    if (const auto along = axis()) {
        // Starting from the present position leaves the other axis where it is.
        _destPosition = _startPosition;
        _destPosition[*along] = Onward(*along) * OffsetOf(index, *along);
    }
    if (flashMove) {
        contentRect().SetAnchoredPosition(_destPosition);
        return _finishScrollCallback(GetPageIndex());
    }

    const float seconds = NearlyEqual(_startPosition, _destPosition) ? 0 : _autoScrollTime;
    _animationCurve = GlideCurve(seconds);
    _changeAnimCurve = _animCurve;
    // Stretches keys over 0..1 to the duration and counts them from now: at time 12 with 0.3
    // seconds, a key at 0.5 lands on 12.15. This is done on a copy, so `_animCurve` keeps its own
    // times for the next scroll.
    for (CurveKey& key : _changeAnimCurve.keys) {
        key.time = key.time * seconds + Clock::time();
    }
    _isScrollAnimation = true;
}

// The content moves before `ViewCheck`, so children are judged by where they stand in this frame.
// `FollowPage` may end the fling, hence the mode is looked at after it.
void SnappingScroll::OnLateFrame() {
    if (_isScrollAnimation) {
        AdvanceScroll();
    }
    ViewCheck();
    if (!_isAutoScroll) {
        return;
    }
    FollowPage();
    if (_dragMode == DragMode::Inertial) {
        StartRoutine(ObservationMove());
    }
}

void SnappingScroll::AdvanceScroll() {
    const Curve& curve = _moveType == MoveType::TimeMove ? _animationCurve : _changeAnimCurve;
    if (_moveType == MoveType::ConstantMove ? !AutoMove()
                                            : !Glide(contentRect(), _startPosition, _destPosition, curve)) {
        return;
    }
    // Cleared before the callback, which may call `ScrollTo` again; clearing it afterwards would
    // cancel that new scroll.
    _isScrollAnimation = false;
    if (_moveType != MoveType::TimeMove) {
        StopMovement();
    }
    _finishScrollCallback(GetPageIndex());
}

bool SnappingScroll::AutoMove() {
    const Axis along = axis().value_or(kAxisY);
    const float distance = StepDistance();
    // With children 110 apart and a frame of 0.02 seconds, the step is 110 * 0.02 * 2.5 = 5.5.
    const float step = distance * Clock::delta() * kStepsPerSecond;
    Vec2 position = contentRect().anchoredPosition();
    const bool down = along == kAxisX ? position.x > _destPosition.x : position.y >= _destPosition.y;
    position[along] += down ? -step : step;
    (down ? _moveDirectionMinus : _moveDirectionPlus) = true;

    // With no distance to go by it would never get there.
    const bool arrived = distance <= 0 || step >= std::abs(_destPosition[along] - position[along]) ||
                         (_moveDirectionMinus && _moveDirectionPlus);
    contentRect().SetAnchoredPosition(arrived ? _destPosition : position);
    if (arrived) {
        _moveDirectionMinus = _moveDirectionPlus = false;
    }
    return arrived;
}

void SnappingScroll::ReportView(SceneObject& child, bool inView) {
    if (const auto item = child.GetComponent<ScrollManagerItem>()) {
        inView ? item->OnItemView() : item->OnItemNotView();
    }
}

Routine SnappingScroll::ObservationMove() {
    co_await NextFrame();
    const Vec2 position = contentRect().anchoredPosition();
    // Compares with the position the previous check left, or with the one at release, so the speed
    // limit is a distance per frame: at a limit of 2, a move of 1.5 snaps and one of 8 coasts on.
    const Vec2 moved = position - std::exchange(_prevScrollPos, position);
    // A finger may have caught the content in the meantime.
    if (_dragMode == DragMode::Inertial && (!axis() || std::abs(moved[*axis()]) <= _scrollLimidSpeed)) {
        // Leaving `Inertial` turns any check still waiting into a mere note of the position, so
        // the snap starts once.
        _dragMode = DragMode::End;
        StopMovement();
        ScrollTo(SnapIndex(), false);
    }
}

void SnappingScroll::SingleMove() {
    _dragMode = DragMode::End;
    StopMovement();
    const int count = pageCount();
    const float range = GetPageRange();
    const auto index = float(_dragBeforeIndex);
    // From page 2 of five, with a range of 110 and a gap of 10, this is 220 + 4 = 224. At x -240
    // the drag went 16 / 110 = 0.15 of a page, over a ratio of 0.1, and turns to page 3; at x -230
    // it went 0.05 and returns to page 2.
    const float before = index * range + (count > 0 ? spacing() / float(count) * index : 0);
    const float x = contentRect().anchoredPosition().x;
    if (std::abs(std::abs(x) - before) / range > _singleScrollRatio) {
        // On the first page the sign matters: content pulled back to x 30 must measure as -30, or
        // it would count as a drag onward and turn the page.
        const float current = _dragBeforeIndex == 0 ? -x : std::abs(x);
        if (before <= current && _dragBeforeIndex < count) {
            ++_dragBeforeIndex;
        } else if (before > current && _dragBeforeIndex > 0) {
            --_dragBeforeIndex;
        }
    }
    ScrollTo(_dragBeforeIndex, false);
}

void SnappingScroll::OnDragBegin(PointerEvent& event) {
    _shortDrag.Begin(event.position);
    // The finger takes over from a running scroll, whose finish callback is then not run.
    _isScrollAnimation = false;
    _dragMode = DragMode::Move;
    _dragBeforeIndex = GetPageIndex();
}

void SnappingScroll::OnDragEnd(PointerEvent& event) {
    // A drag that pressed an item leaves the mode at `Move`, so no snap follows it.
    if (!_shortDrag.End(event.position, _clickDifference)) {
        OnPointerCancel(event);
    }
}

void SnappingScroll::OnPointerCancel(PointerEvent& event) {
    if (event.dragging) {
        _dragMode = DragMode::Inertial;
        _prevScrollPos = contentRect().anchoredPosition();
    }
}

} // namespace drevan
