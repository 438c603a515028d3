/*
 * Decides which kinds of event stop at the component, and hands its wired handlers only the events
 * of a primary pointer.
 */
#include "engine/ui/events/event_trigger.h"

namespace drevan {

SCHEMA(EventTrigger, FIELDS(onDown, onUp, onClick, onEnter, onExit, onDragBegin, onDrag, onDragEnd, onDrop));

bool EventTrigger::Hears(UiEventKind kind) const {
    switch (kind) {
    case UiEventKind::Down:
    case UiEventKind::Up:
        // Only the object that took the press can be clicked.
        return !onDown.empty() || !onUp.empty() || !onClick.empty();
    case UiEventKind::Click: return !onClick.empty();
    case UiEventKind::Drag: return !onDragBegin.empty() || !onDrag.empty() || !onDragEnd.empty();
    case UiEventKind::Drop: return !onDrop.empty();
    // Hover goes to the whole chain of ancestors, not to the nearest listener, so hearing it takes
    // it from nobody.
    default: return true;
    }
}

void EventTrigger::Fire(const Event<const PointerEvent&>& listeners, const PointerEvent& event) {
    if (event.primary()) {
        listeners(event);
    }
}

} // namespace drevan
