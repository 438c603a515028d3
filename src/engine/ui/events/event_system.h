#pragma once

#include "engine/scene/component.h"

namespace drevan {

class InputModule;

/// Runs the input module beside it, and knows which object is selected. It is the switch for all pointer events:
/// while none is enabled on an active object, there are none. Of several, the one enabled first works.
class EventSystem final : public Component {
public:
    /// None while pointer events are off.
    static Ref<EventSystem> Current();

    Ref<SceneObject> firstSelected;
    bool sendsNavigation = true;
    /// Screen pixels that a pointer travels before it drags.
    float dragThreshold = 10;

    Ref<SceneObject> selected() const { return _selected; }
    /// Takes none to clear the selection.
    void Select(Ref<SceneObject> object);

    /// The first enabled module on this object; the stock one is added when it has none at all.
    Ref<InputModule> module();

    void OnEnable() override;
    void OnDisable() override;

private:
    COMPONENT(EventSystem, Component);
    Ref<SceneObject> _selected;
};

} // namespace drevan
