#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// Reports a press that lasts, once, and every release. A button beside it still gets its click.
class LongPress final : public Component,
                        public PointerDownListener,
                        public PointerUpListener,
                        public PointerCancelListener {
public:
    Event<> _onLongPress;
    Event<> _onRelese;

    /// From the press until the long press or the release.
    bool pressed() const { return _pressed; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent&) override { _pressed = false; }

private:
    COMPONENT(LongPress, Component);
    void OnFrame() override;
    void OnDisable() override { _pressed = false; }

    /// Real seconds.
    float _callTime = 0.2f;
    double _nextTime = 0;
    bool _pressed = false;
};

} // namespace drevan
