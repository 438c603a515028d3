#pragma once

#include "engine/core/event.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/controls/control.h"

namespace drevan {

class UiRect;

/// A thumb on a track. A scroll view keeps its bars up to date and follows them.
class ScrollBar final : public Control, public DragListener {
public:
    /// Only when the player moves it.
    Event<float> onMoved;

    /// 0 at the left or bottom, 1 at the other end.
    float value() const { return _value; }
    /// `size` is the share of the track that the thumb covers.
    void Show(float value, float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDragReady(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

private:
    COMPONENT(ScrollBar, Control);

    Axis axis() const { return _horizontal ? kAxisX : kAxisY; }
    /// Where the pointer is along the track, which is 1 long.
    std::optional<float> Along(const PointerEvent& event) const;

    /// Its parent is the track.
    Ref<UiRect> _thumb;
    bool _horizontal = false;
    float _minThumbLength = 48;

    float _value = 0;
    float _size = 1;
    float _grip = 0;
};

} // namespace drevan
