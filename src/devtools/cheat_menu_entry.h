#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The way into the cheat menu of a development build started with `--cheat-menu`: a small button at the screen's
/// left edge while Home is shown, which lays the menu over Home.
class CheatMenuEntry : public Component {
public:
    void OpenCheatMenu();

private:
    COMPONENT(CheatMenuEntry, Component);
    void OnFrame() override;

    Ref<SceneObject> _button;
};

} // namespace drevan
