/*
 * Draws a thumb by setting its anchors as shares of the track, and turns presses and drags into a
 * value from 0 to 1. Show moves the thumb silently; OnDrag calls it and then raises onMoved with
 * the limited value.
 */
#include "engine/ui/controls/scroll_bar.h"

#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/ui_space.h"

namespace drevan {

SCHEMA(ScrollBar, FIELDS(_thumb, _horizontal, _minThumbLength, onMoved));

void ScrollBar::Show(float value, float size) {
    const float track = _thumb->object().parent()->rect()->size()[axis()];
    _value = Clamp01(value);
    _size = Clamp01(track > 0 ? std::max(size, _minThumbLength / track) : size);

    Vec2 min = _thumb->anchorMin();
    Vec2 max = _thumb->anchorMax();
    // The thumb slides over the part of the track it leaves free: value 0.5 and size 0.2 put it
    // from 0.4 to 0.6.
    min[axis()] = _value * (1 - _size);
    max[axis()] = min[axis()] + _size;
    if (min != _thumb->anchorMin() || max != _thumb->anchorMax()) {
        _thumb->SetAnchors(min, max);
    }
}

std::optional<float> ScrollBar::Along(const PointerEvent& event) const {
    SceneObject& track = *_thumb->object().parent();
    const Rect bounds = track.rect()->bounds();
    const auto point = ScreenToLocal(track, event.position, event.pressCamera.get());
    if (!point || !event.primary() || !operable() || bounds.size()[axis()] <= 0) {
        return std::nullopt;
    }
    return (*point - bounds.min())[axis()] / bounds.size()[axis()];
}

void ScrollBar::OnPointerDown(PointerEvent& event) {
    Super::OnPointerDown(event);
    if (const auto along = Along(event)) {
        // The thumb is held where it was pressed; a press beside it brings its middle there.
        _grip = *along - _value * (1 - _size);
        // With a thumb from 0.4 to 0.6, a press at 0.9 gives a grip of 0.5, beyond its size; the
        // grip becomes 0.1 and the value (0.9 - 0.1) / 0.8 = 1.
        if (_grip < 0 || _grip > _size) {
            _grip = _size / 2;
            OnDrag(event);
        }
    }
}

void ScrollBar::OnDrag(PointerEvent& event) {
    // A thumb as long as the track has nowhere to go, and would cause a division by zero below.
    if (const auto along = Along(event); along && _size < 1) {
        Show((*along - _grip) / (1 - _size), _size);
        onMoved(_value);
    }
}

} // namespace drevan
