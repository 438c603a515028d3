#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Plays an effect chosen in the layout; bind `PlaySe` to a button's click or an animation event.
class ButtonSe : public Component {
public:
    void PlaySe();

private:
    COMPONENT(ButtonSe, Component);
    int _playSeId = 0;
};

} // namespace drevan
