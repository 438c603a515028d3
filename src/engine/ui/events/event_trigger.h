/*
 * Adapts the listener interfaces to lists of handlers: each override passes its event to Fire with
 * the matching list. Dispatch asks Hears before it counts the component as a listener, so the
 * lists that hold handlers at that moment decide whether a press, click, drag or drop stops here
 * or goes on to an ancestor.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// Lets a layout wire raw pointer events to handlers. The kinds that nothing is wired to pass through.
class EventTrigger final : public Component,
                           public PointerDownListener,
                           public PointerUpListener,
                           public PointerClickListener,
                           public HoverListener,
                           public DragListener,
                           public DropListener,
                           public SelectiveListener {
public:
    // Handlers get the event as const, so unlike a listener they cannot change fields such as
    // `canClick`.
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onDragBegin, onDrag, onDragEnd, onDrop;

    bool Hears(UiEventKind kind) const override;
    void OnPointerDown(PointerEvent& event) override { Fire(onDown, event); }
    void OnPointerUp(PointerEvent& event) override { Fire(onUp, event); }
    void OnPointerClick(PointerEvent& event) override { Fire(onClick, event); }
    void OnPointerEnter(PointerEvent& event) override { Fire(onEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Fire(onExit, event); }
    // WantsDrag keeps its default, so a drag is accepted whichever way it starts.
    void OnDragBegin(PointerEvent& event) override { Fire(onDragBegin, event); }
    void OnDrag(PointerEvent& event) override { Fire(onDrag, event); }
    void OnDragEnd(PointerEvent& event) override { Fire(onDragEnd, event); }
    void OnDrop(PointerEvent& event) override { Fire(onDrop, event); }

private:
    COMPONENT(EventTrigger, Component);
    static void Fire(const Event<const PointerEvent&>& listeners, const PointerEvent& event);
};

} // namespace drevan
