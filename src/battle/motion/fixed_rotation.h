#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Keeps its object's world rotation, however its parent turns.
class FixedRotation : public Component {
public:
    Quat rotation = kNoRotation;

private:
    COMPONENT(FixedRotation, Component);
    void OnLateFrame() override { object().SetRotation(rotation); }
};

} // namespace drevan
