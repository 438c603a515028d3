#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace drevan {

/// A control that is pressed and released.
class Button : public Clickable {
public:
    Event<> onClick;

private:
    COMPONENT(Button, Clickable);
    void OnClicked() override { onClick(); }
};

} // namespace drevan
