#pragma once

#include "engine/scene/component.h"

namespace drevan {
namespace Vosk {
class Tween;
}

/// Base of the invasion's dialogs, which slide in over a window from the right and out again to the right.
class BaseInvasionDialog : public Component {
public:
    virtual void Open();
    virtual void OnBackkeyClose();
    /// It stays open until it has slid out.
    virtual void Close();
    virtual bool IsOpen() const { return object().active(); }
    /// Fills the content; called by `Open`.
    virtual void SetWindow() {}

protected:
    Ref<Vosk::Tween> pageTween;
    /// When set, the back key runs it in place of closing.
    Callback<void()> backKeyCallback;

private:
    COMPONENT(BaseInvasionDialog, Component);
};

} // namespace drevan
