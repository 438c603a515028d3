#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

class ScrollBar;
class UiRect;

/// Moves a content rectangle behind a viewport by dragging, flinging and the wheel. Code may move the content too.
class ScrollView final : public Component,
                         public DragListener,
                         public WheelListener,
                         public PointerCancelListener,
                         public SelectiveListener {
public:
    /// What happens at the ends of the content.
    NESTED_ENUM(Movement, Unrestricted, Elastic, Clamped);

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling keeps after one second.
    float coasting = 0.1f;
    /// Canvas units for one notch; 0 leaves the wheel to others.
    float wheelStep = 140;
    /// Shows a bar while, and only while, the content overflows, whoever else showed or hid it.
    bool autoHideBars = true;
    /// With the normalised position, in each frame in which the content has moved.
    Event<Vec2> onScroll;

    /// Unless it is bound: the first child that is no scroll bar. Its parent is the viewport.
    Ref<UiRect> content() const;
    Ref<UiRect> viewport() const;
    Ref<ScrollBar> verticalBar() const { return _verticalBar; }
    Ref<ScrollBar> horizontalBar() const { return _horizontalBar; }
    /// Whether there is a vertical bar that is enabled and shown.
    bool verticalBarActive() const;

    /// 0 shows the left or bottom end of the content, 1 the right or top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(kAxisY, 1); }

    /// Canvas units a second.
    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement();
    bool dragging() const { return _dragPointer.has_value(); }

    /// Arranges the content and brings the bars up to date at once, without letting time pass.
    void Rebuild();

    bool Hears(UiEventKind kind) const override;
    bool WantsDrag(Vec2 travel) const override;
    void OnDragReady(PointerEvent& event) override;
    void OnDragBegin(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override { OnDragEnd(event); }
    void OnWheel(PointerEvent& event) override;

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Before the lists that follow it.
    int hookOrder() const override { return -10; }

private:
    COMPONENT(ScrollView, Component);

    /// The anchored positions at which the content's right or top end (`low`) and its other end (`high`) meet the
    /// viewport's. They are equal when it does not overflow.
    struct Range {
        float low;
        float high;
        float view;

        float length() const { return high - low; }
        float Excess(float position) const { return position - Clamp(position, low, high); }
    };

    bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
    Range RangeOf(Axis axis) const;
    void PrepareContent();
    float Coast(Axis axis, float position, float seconds);
    void ShowBars();

    Ref<UiRect> _content;
    Ref<ScrollBar> _verticalBar;
    Ref<ScrollBar> _horizontalBar;

    Vec2 _velocity{0};
    /// What the wheel has asked for and the content has not moved yet.
    Vec2 _wheelDebt{0};
    Vec2 _lastPosition{0};
    std::optional<int> _dragPointer;
    Vec2 _dragPoint{0};
    /// Where the drag would have the content, were there no ends; and where it last put it.
    Vec2 _dragWish{0};
    Vec2 _dragResult{0};
};

} // namespace drevan
