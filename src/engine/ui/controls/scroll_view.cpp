/*
 * Moves a content rectangle inside its parent by changing its anchored position, for drags, the
 * wheel, bars or code. RangeOf measures the positions at which the content still fills the view;
 * the limits, the normalized position and the bars derive from it. While a pointer drags, OnDrag
 * places the content and OnLateFrame measures its speed; otherwise OnLateFrame lets Coast pay off
 * wheel debt, spring back or glide. After that it updates the bars and raises onScroll if the
 * position has changed. OnCreate settles _content, on which the pointer and frame methods rely.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/fit_content.h"
#include "engine/ui/arrange/flow.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/ui_space.h"

#include <cmath>

namespace drevan {

SCHEMA(ScrollView, FIELDS(horizontal, vertical, movement, inertia, coasting, wheelStep, autoHideBars, onScroll),
       OPTIONAL_FIELDS(_content, _verticalBar, _horizontalBar), HANDLERS(ScrollToTop, StopMovement));

namespace {

constexpr Axis kAxes[] = {kAxisX, kAxisY};
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;
/// A tap on content that moves faster than this only stops it.
constexpr float kCatchSpeed = 400;
// Rates, per second, of the spring at the ends, the wheel's glide and the measuring of a drag's speed.
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 20;
constexpr float kMeasureRate = 24;

// The share of a remaining distance to cover in this time; two short frames together cover as much
// as one long one. At rate 20, 0.05 seconds give 1 - e^-1, about 0.63.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far the content follows a drag that is `excess` beyond its end: ever less, and never a whole view.
float Stretch(float excess, float view) {
    // In a view of 100, a pull of 100 beyond the end shows as 100 * 100 / 300, about 33; tiny
    // pulls follow at about half.
    return view > 0 ? excess * view / (std::abs(excess) + 2 * view) : 0;
}

} // namespace

Ref<UiRect> ScrollView::content() const {
    if (_content) {
        return _content;
    }
    for (const auto& child : object().childList()) {
        if (child->rect() && !child->GetComponent<ScrollBar>()) {
            return child->rect();
        }
    }
    return nullptr;
}

Ref<UiRect> ScrollView::viewport() const {
    return content() ? content()->object().parent()->rect() : object().rect();
}

bool ScrollView::verticalBarActive() const {
    return _verticalBar && _verticalBar->activeAndEnabled();
}

void ScrollView::OnCreate() {
    _content = content();
    PrepareContent();
    for (const Axis axis : kAxes) {
        if (const auto bar = axis == kAxisX ? _horizontalBar : _verticalBar) {
            bar->onMoved.Add(Bind([this, axis](float value) {
                if (enabled() && Scrolls(axis)) {
                    SetNormalizedPosition(axis, value);
                }
            }));
        }
    }
}

// A row, column or grid that was left to fill the viewport is meant to start at its edge and be as long as it needs.
void ScrollView::PrepareContent() {
    if (!_content || !_content->GetComponent<Flow>()) {
        return;
    }
    for (const Axis axis : kAxes) {
        Vec2 min = _content->anchorMin();
        Vec2 max = _content->anchorMax();
        // Anchors that coincide mean that the axis is already prepared or was not stretched, so
        // repeated calls leave it alone.
        if (!Scrolls(axis) || min[axis] == max[axis]) {
            continue;
        }
        Vec2 pivot = _content->pivot();
        Vec2 position = _content->anchoredPosition();
        min[axis] = max[axis] = pivot[axis] = axis == kAxisX ? 0 : 1;
        position[axis] = 0;
        _content->Place(min, max, pivot, position, _content->sizeDelta());

        const auto fit = _content->object().GetOrAddComponent<FitContent>();
        (axis == kAxisX ? fit->fitWidth : fit->fitHeight) = true;
        fit->Invalidate();
    }
}

void ScrollView::OnDisable() {
    _dragPointer.reset();
    StopMovement();
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const UiRect& moved = *content();
    const Rect view = viewport()->bounds();
    const float viewLength = view.size()[axis];
    // Content that is shorter than the view counts as grown to its length around the pivot.
    const float length = std::max(viewLength, moved.size()[axis] * std::abs(moved.object().localScale()[axis]));
    const float anchor = moved.object().localPosition()[axis] - moved.anchoredPosition()[axis];
    // At the high value the lower edges of content and view meet, at the low value the upper ones.
    // With a view from 0 to 100 and content 300 tall, pivot and anchor at the top, 0 + 300 - 100 =
    // 200 shows the bottom and 200 - 200 = 0 the top.
    const float high = view.min()[axis] + length * moved.pivot()[axis] - anchor;
    // The anchor is recovered by subtraction, whose rounding must not show as a position off the end.
    const auto tidy = [](float value) { return Round(value * 64) / 64; };
    return {tidy(high - (length - viewLength)), tidy(high), viewLength};
}

Vec2 ScrollView::normalizedPosition() const {
    // Content that is no longer than its view counts as being at the left and at the top.
    Vec2 result{0, 1};
    for (const Axis axis : kAxes) {
        if (const Range range = content() ? RangeOf(axis) : Range{}; range.length() > 0) {
            result[axis] = (range.high - content()->anchoredPosition()[axis]) / range.length();
        }
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!content()) {
        return;
    }
    PrepareContent();
    ArrangeNow();
    const Range range = RangeOf(axis);
    Vec2 anchored = content()->anchoredPosition();
    anchored[axis] = range.high - position * range.length();
    content()->SetAnchoredPosition(anchored);
    // Leftover speed or wheel debt would carry the content away from the place just set.
    _velocity[axis] = _wheelDebt[axis] = 0;
}

void ScrollView::StopMovement() {
    _velocity = _wheelDebt = Vec2(0);
}

bool ScrollView::Hears(UiEventKind kind) const {
    if (kind != UiEventKind::Wheel) {
        return bool(_content);
    }
    // An endless strip has pages, between which the wheel would leave it.
    const auto wheels = [this](Axis axis) {
        return Scrolls(axis) && (movement == Movement::Unrestricted ? axis == kAxisY : RangeOf(axis).length() > 0);
    };
    return _content && wheelStep > 0 && (wheels(kAxisX) || wheels(kAxisY));
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return Scrolls(std::abs(travel.x) > std::abs(travel.y) ? kAxisX : kAxisY);
}

void ScrollView::OnDragReady(PointerEvent& event) {
    if (event.primary()) {
        // The speed must be read before StopMovement clears it.
        event.canClick &= glm::length(_velocity) < kCatchSpeed;
        StopMovement();
    }
}

void ScrollView::OnDragBegin(PointerEvent& event) {
    const auto point = ScreenToLocal(viewport()->object(), event.position, event.pressCamera.get());
    if (event.primary() && point && !_dragPointer) {
        _dragPointer = event.id;
        _dragPoint = *point;
        _dragWish = _dragResult = _content->anchoredPosition();
        StopMovement();
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    const auto point = ScreenToLocal(viewport()->object(), event.position, event.pressCamera.get());
    if (_dragPointer != event.id || !point) {
        return;
    }
    Vec2 position = _content->anchoredPosition();
    if (position != _dragResult) {
        _dragWish = position; // Code has moved the content under the finger.
    }
    _dragWish += *point - std::exchange(_dragPoint, *point);
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) {
            continue;
        }
        const Range range = RangeOf(axis);
        const float excess = movement == Movement::Unrestricted ? 0 : range.Excess(_dragWish[axis]);
        // The wish keeps the full distance past the end, so pulling back retraces the stretch: 60
        // beyond the end of a view of 100 shows as 6000 / 260, about 23.
        position[axis] = _dragWish[axis] - excess + (movement == Movement::Elastic ? Stretch(excess, range.view) : 0);
    }
    _content->SetAnchoredPosition(position);
    _dragResult = _content->anchoredPosition();
}

void ScrollView::OnDragEnd(PointerEvent& event) {
    if (_dragPointer == event.id) {
        _dragPointer.reset();
    }
}

void ScrollView::OnWheel(PointerEvent& event) {
    // A view that does not scroll vertically turns the wheel sideways: a y of -1 becomes an x of
    // 1, and the resulting debt moves the content left.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    _velocity = Vec2(0);
    _wheelDebt -= notches * wheelStep;
}

float ScrollView::Coast(Axis axis, float position, float seconds) {
    const Range range = RangeOf(axis);
    float& speed = _velocity[axis];
    const bool bounded = movement != Movement::Unrestricted;

    if (float& debt = _wheelDebt[axis]; debt != 0) {
        // In a bounded view the debt is cut to what the range allows, so the glide stops at the
        // end. Below 1 it is paid at once, as taking a share each frame would draw out the
        // remainder.
        debt -= bounded ? range.Excess(position + debt) : 0;
        const float step = std::abs(debt) < 1 ? debt : debt * Approach(kWheelRate, seconds);
        debt -= step;
        return position + step;
    }

    if (const float excess = range.Excess(position); movement == Movement::Elastic && excess != 0) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float decay = std::exp(-kSpringRate * seconds);
        const float push = (speed + kSpringRate * excess) * seconds;
        const float left = (excess + push) * decay;
        speed = (speed - kSpringRate * push) * decay;
        // Passing the end counts as having arrived, as does coming within kRestDistance; the
        // content then lands on the end itself.
        const bool settled = std::abs(left) < kRestDistance || left * excess < 0;
        speed = settled ? 0 : speed;
        return position - excess + (settled ? 0 : left);
    }

    // The share of speed kept after one second is coasting: at 0.25, half a second leaves half the
    // speed.
    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(coasting, seconds) : 0;
    position += speed * seconds;
    // Elastic content may run past the end here; the spring above takes over on the next frame.
    if (const float excess = range.Excess(position); movement == Movement::Clamped && excess != 0) {
        speed = 0;
        return position - excess;
    }
    return position;
}

void ScrollView::OnLateFrame() {
    if (!_content) {
        return;
    }
    ArrangeNow();
    const float seconds = Clock::unscaledDelta();
    Vec2 position = _content->anchoredPosition();
    if (_dragPointer && seconds > 0) {
        // Blends each frame's speed into the earlier ones, which evens out jerky frames. Coast
        // carries this speed on after the release.
        _velocity = Mix(_velocity, (position - _lastPosition) / seconds, Approach(kMeasureRate, seconds));
    } else {
        for (const Axis axis : kAxes) {
            position[axis] = Scrolls(axis) ? Coast(axis, position[axis], seconds) : position[axis];
        }
        if (position != _content->anchoredPosition()) {
            _content->SetAnchoredPosition(position);
        }
    }
    ShowBars();
    // Compares with the position at the last late frame, so moves made by drags, bars or code are
    // reported here too, at most once a frame.
    if (std::exchange(_lastPosition, position) != position) {
        onScroll(normalizedPosition());
    }
}

void ScrollView::Rebuild() {
    ArrangeNow();
    if (content()) {
        ShowBars();
    }
}

void ScrollView::ShowBars() {
    for (const Axis axis : kAxes) {
        const Ref<ScrollBar> bar = axis == kAxisX ? _horizontalBar : _verticalBar;
        if (!bar) {
            continue;
        }
        const Range range = RangeOf(axis);
        bar->object().SetActive(Scrolls(axis) && (!autoHideBars || range.length() > kRestDistance));
        if (range.view > 0) {
            // The thumb shrinks as the content is pulled past its end: view 100 and content 300
            // give 100 / 300, and 30 beyond the end gives 70 / 300.
            const float seen = range.view - std::abs(range.Excess(content()->anchoredPosition()[axis]));
            bar->Show(normalizedPosition()[axis], seen / (range.view + range.length()));
        }
    }
}

} // namespace drevan
