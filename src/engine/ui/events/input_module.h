#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

#include <map>

namespace drevan {

class EventSystem;
struct Finger;

/// Turns fingers and the mouse into pointer events. A subclass can add keyboard navigation and rules of its own.
class InputModule : public Component {
public:
    // Called by the event system, in this order.
    virtual void TrackPointer() {}
    virtual bool IsSupported() const { return true; }
    virtual bool WantsToActivate() const { return activeAndEnabled(); }
    virtual void Activate() {}
    virtual void Process();
    /// Drops every pointer without a release, and clears the selection.
    virtual void Deactivate();

    void OnDestroy() override;

protected:
    Ref<EventSystem> eventSystem() const;

    /// True when the selected object used the event.
    bool SendSelectedFrame();
    /// The fingers, or the mouse when there are none.
    void ProcessPointers();
    /// Asked for each click that a lifted finger has earned.
    virtual bool AllowFingerClick() { return true; }

private:
    COMPONENT(InputModule, Component);

    bool ProcessFingers();
    void ProcessFinger(const Finger& finger);
    void ProcessMouse();
    PointerEvent& Track(int id, Vec2 position);
    void Forget(int id);
    void CancelPointers();

    void Press(PointerEvent& pointer);
    void Release(PointerEvent& pointer, bool mayClick);
    void Drag(PointerEvent& pointer);
    void BeginDrag(PointerEvent& pointer);

    std::map<int, PointerEvent> _pointers;
};

} // namespace drevan
