#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Placed in a scene that the game can start in: makes the hub if there is none yet, and then goes.
class SharedLoader : public Component {
    COMPONENT(SharedLoader, Component);
    void OnBegin() override;
};

} // namespace drevan
