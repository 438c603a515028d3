#pragma once

#include "engine/ui/events/pointer_event.h"

// A component gets an event by deriving from its interface. An event goes to every enabled listener on one object:
// the nearest, from the object under the pointer upwards, that has any.
namespace drevan {

enum class UiEventKind { Down, Up, Click, Hover, Drag, Drop, Wheel, Cancel, Selection, Navigation };

struct PointerDownListener {
    static constexpr auto kKind = UiEventKind::Down;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Sent to the pressed object: the one that took the pointer-down, or else would take the click. It also comes as
/// soon as another object starts to drag.
struct PointerUpListener {
    static constexpr auto kKind = UiEventKind::Up;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct PointerClickListener {
    static constexpr auto kKind = UiEventKind::Click;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Sent to the object under the pointer and to all its ancestors.
struct HoverListener {
    static constexpr auto kKind = UiEventKind::Hover;
    virtual void OnPointerEnter(PointerEvent& event) {}
    virtual void OnPointerExit(PointerEvent& event) {}
};

struct DragListener {
    static constexpr auto kKind = UiEventKind::Drag;
    /// At the press, before anything has moved.
    virtual void OnDragReady(PointerEvent& event) {}
    /// False offers a drag that starts this way to the listeners further up first.
    virtual bool WantsDrag(Vec2 travel) const { return true; }
    virtual void OnDragBegin(PointerEvent& event) {}
    /// At most once a frame, and only when the pointer has moved.
    virtual void OnDrag(PointerEvent& event) {}
    /// After the pointer-up.
    virtual void OnDragEnd(PointerEvent& event) {}
};

struct DropListener {
    static constexpr auto kKind = UiEventKind::Drop;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct WheelListener {
    static constexpr auto kKind = UiEventKind::Wheel;
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// Input was switched off under a pointer that pressed or drags this object: no pointer-up or drag end will come.
struct PointerCancelListener {
    static constexpr auto kKind = UiEventKind::Cancel;
    virtual void OnPointerCancel(PointerEvent& event) = 0;
};

struct SelectionListener {
    static constexpr auto kKind = UiEventKind::Selection;
    virtual void OnSelect(KeyEvent& event) {}
    virtual void OnDeselect(KeyEvent& event) {}
    /// Every frame while selected, before any navigation.
    virtual void OnSelectedFrame(KeyEvent& event) {}
};

/// Sent to the selected object only.
struct NavigationListener {
    static constexpr auto kKind = UiEventKind::Navigation;
    virtual void OnNavigate(KeyEvent& event) {}
    virtual void OnSubmitKey(KeyEvent& event) {}
    virtual void OnCancelKey(KeyEvent& event) {}
};

/// For a listener that lets some kinds of event pass as if it were not there.
struct SelectiveListener {
    virtual bool Hears(UiEventKind kind) const = 0;
};

/// Narrows where the graphics of its object, and of those below it, can be hit.
struct HitFilter {
    /// `camera` is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* camera) = 0;
};

} // namespace drevan
