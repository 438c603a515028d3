#pragma once

#include "engine/core/event.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/control.h"

namespace drevan {

class UiRect;

/// A value in a range. With a handle the player can set it; without one it is a gauge, which pointers ignore.
class Slider final : public Control, public DragListener, public SelectiveListener {
public:
    /// The way in which the value grows.
    NESTED_ENUM(Direction, Right, Left, Up, Down);

    /// When the value changes, by the player or by code.
    Event<float> onValueChanged;

    float value() const { return _value; }
    /// Kept within the range.
    void SetValue(float value) { Set(value, true); }
    void SetValueQuietly(float value) { Set(value, false); }
    /// 0..1; 0 when the range is empty.
    float fraction() const { return Unlerp(_min, _max, _value); }
    void SetFraction(float fraction) { SetValue(Lerp(_min, _max, fraction)); }

    float min() const { return _min; }
    float max() const { return _max; }
    void SetRange(float min, float max);
    void SetMin(float min) { SetRange(min, _max); }
    void SetMax(float max) { SetRange(_min, max); }
    void SetDirection(Direction direction);

    bool Hears(UiEventKind) const override { return bool(_handle); }
    bool ownsItsTint() const override { return bool(_handle); }
    void OnPointerDown(PointerEvent& event) override;
    void OnDragReady(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnNavigate(KeyEvent& event) override;
    void OnCreate() override { Show(); }
    void OnDataChanged() override;

private:
    COMPONENT(Slider, Control);

    Axis axis() const { return _direction <= Direction::Left ? kAxisX : kAxisY; }
    bool reversed() const { return _direction == Direction::Left || _direction == Direction::Down; }
    void Set(float value, bool notify);
    void Follow(const PointerEvent& event);
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Direction _direction = Direction::Right;
    /// An image that is a gauge gets the amount; any other rectangle is stretched over that share of its parent.
    Ref<UiRect> _fill;
    /// It travels the length of its parent.
    Ref<UiRect> _handle;
};

} // namespace drevan
