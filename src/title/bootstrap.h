#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The one object of the launch scene: it leads on to the title.
class Bootstrap : public Component {
public:
    void OnBegin() override;

private:
    COMPONENT(Bootstrap, Component);
};

} // namespace drevan
