#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Slider;
class Text;

/// Loads the battle's standby scene behind a progress bar.
class LoadScene : public Component {
private:
    COMPONENT(LoadScene, Component);
    void OnBegin() override;
    Routine LoadToBattle();
    void ShowProgress(float progress);

    Ref<Text> _text;
    Ref<Slider> _slider;
};

} // namespace drevan
