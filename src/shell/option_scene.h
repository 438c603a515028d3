#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The controller of the scene "Option", which has nothing but a way home.
class OptionScene : public Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    /// Only type 0 does anything: it leaves.
    void OnClick(int type);

private:
    COMPONENT(OptionScene, Component);
    void OnBegin() override;
};

} // namespace drevan
