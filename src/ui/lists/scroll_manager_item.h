#pragma once

#include "engine/ui/events/listeners.h"
#include "ui/guides/tutorial_button_event.h"

namespace drevan {

/// Base of the children of paged lists, and of every screen panel. It tells its list where a pointer was released.
class ScrollManagerItem : public TutorialButtonEvent, public PointerDownListener, public PointerUpListener {
public:
    void SetOnBeginDragCallback(Callback<void(Ref<ScrollManagerItem>)> callback);
    Ref<UiRect> rectTransform() const { return object().rect(); }

    void Cleanup() override { _onBeginDragCallback = nullptr; }
    void OnPointerDown(PointerEvent& event) override {}
    void OnPointerUp(PointerEvent& event) override { _onBeginDragCallback(this); }

    /// A drag that began on it was short enough to count as a press.
    virtual void OnEndPress() {}
    /// Its list calls one of these every frame.
    virtual void OnItemView() {}
    virtual void OnItemNotView() {}

private:
    COMPONENT(ScrollManagerItem, TutorialButtonEvent);
    Callback<void(Ref<ScrollManagerItem>)> _onBeginDragCallback;
};

} // namespace drevan
