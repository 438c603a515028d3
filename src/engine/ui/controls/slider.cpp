/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Value
 * changes by pointer, key or code pass through `Set`, which limits the value, redraws and then
 * raises the event if asked. Pointer input runs the drawing's mapping backwards, from a place on
 * the track to a fraction.
 */
#include "engine/ui/controls/slider.h"

#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_space.h"

#include <cmath>

namespace drevan {

SCHEMA(Slider, FIELDS(_value, _min, _max, _wholeNumbers, _direction, onValueChanged), OPTIONAL_FIELDS(_fill, _handle),
       HANDLERS(SetValue));

namespace {

void Span(UiRect& rect, Axis axis, float from, float to) {
    Vec2 min = rect.anchorMin();
    Vec2 max = rect.anchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    Show();
}

void Slider::Set(float value, bool notify) {
    value = std::isnan(value) ? _min : Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    // Needed even when the value stays, since a new range moves its fraction: 5 lies at 0.5 in
    // 0..10 but at 0.25 in 0..20, and no event is raised.
    Show();
    if (changed && notify) {
        onValueChanged(value);
    }
}

void Slider::OnDataChanged() {
    Super::OnDataChanged();
    if (activeAndEnabled()) {
        Show();
    }
}

void Slider::Show() {
    // Growing leftwards at fraction 0.3, the handle sits at 0.7 and a stretched fill spans 0.7 to
    // 1.
    const float end = reversed() ? 1 - fraction() : fraction();
    if (_fill) {
        const auto image = _fill->GetComponent<Image>();
        if (image && image->gauge != Image::Gauge::None) {
            image->SetAmount(fraction());
        } else {
            Span(*_fill, axis(), reversed() ? end : 0, reversed() ? 1 : end);
        }
    }
    if (_handle) {
        Span(*_handle, axis(), end, end);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Super::OnPointerDown(event);
    Follow(event);
}

void Slider::OnDrag(PointerEvent& event) {
    Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
    if (!event.primary() || !operable() || !_handle) {
        return;
    }
    SceneObject& track = *_handle->object().parent();
    if (const auto point = ScreenToLocal(track, event.position, event.pressCamera.get())) {
        const Rect bounds = track.rect()->bounds();
        // Measured from the left or bottom, so a reversed slider touched at 0.7 gets fraction 0.3.
        const float along = Unlerp(bounds.min()[axis()], bounds.max()[axis()], (*point)[axis()]);
        SetFraction(reversed() ? 1 - along : along);
    }
}

void Slider::OnNavigate(KeyEvent& event) {
    const float way = event.direction[axis()] * (reversed() ? -1.0f : 1.0f);
    // A direction across the slider's axis gives 0 and is left to the base class.
    if (way == 0 || !takesKeys()) {
        return Super::OnNavigate(event);
    }
    event.used = true;
    SetValue(_value + way * (_wholeNumbers ? 1 : (_max - _min) / 10));
}

} // namespace drevan
