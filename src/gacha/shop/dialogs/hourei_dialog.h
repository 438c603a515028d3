#pragma once

#include "engine/scene/component.h"

namespace drevan {

namespace Vosk {
class Tween;
}

/// The panel of the legal notices, with an entry for each of the two pages.
class HoureiDialog : public Component {
public:
    void SetData(bool isTokuteiho, bool isShikin);
    void Open();
    bool IsOpen() const { return object().active(); }
    /// At once, as the back key does.
    void Close() { object().SetActive(false); }
    /// Runs the panel out, and hides it when it is gone.
    void ButtonClose();

private:
    COMPONENT(HoureiDialog, Component);

    Ref<SceneObject> tokuteiho;
    Ref<SceneObject> shikin;
    Ref<Vosk::Tween> _tween;
};

} // namespace drevan
