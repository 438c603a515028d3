#pragma once

#include "engine/scene/component.h"

namespace drevan {

class LongPress;

/// Base of panels and list items. It lets the tutorial hear the buttons below it, and keeps long presses off
/// while a tutorial runs.
class TutorialButtonEvent : public Component {
public:
    void AddTutorialListener();
    static bool IsPlaySequenceTutorial();
    bool isInitTutorial() const { return _isInitTutorial; }

    /// Runs when the object is destroyed.
    virtual void Cleanup() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Cleanup(); }

private:
    COMPONENT(TutorialButtonEvent, Component);

    /// Those that this object has switched off.
    std::vector<Ref<LongPress>> _keptLongPresses;
    bool _isInitTutorial = false;
};

} // namespace drevan
