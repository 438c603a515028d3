#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;

/// A panel of a screen that fades in and out like a dialog. The dialog manager does not know of it.
class CanvasGroupDialog : public Component {
public:
    void SetCallback(Callback<void()> open, Callback<void()> close);
    virtual void Open();
    /// Hides the object when the fade has ended.
    void Close();
    /// From `Close` until its fade has ended or the dialog is opened again.
    bool IsClosing() const { return _closing; }
    virtual void onClickClose() { Close(); }

    void OnOpen() { openCallback(); }
    void OnClose() { closeCallback(); }

protected:
    Ref<AlphaTween> _alphaAnim;
    Callback<void()> openCallback;
    Callback<void()> closeCallback;

private:
    COMPONENT(CanvasGroupDialog, Component);
    void Fade(bool in, Callback<void()> then);

    bool _closing = false;
};

} // namespace drevan
