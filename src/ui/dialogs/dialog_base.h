#pragma once

#include "engine/scene/component.h"
#include "ui/dialogs/dialog_types.h"

namespace drevan {

class AllAlphaAnimation;

/// Base of the modal windows: it opens and closes with a sound and a fade, and knows what the back key means.
class DialogBase : public Component {
public:
    NESTED_ENUM(ButtonMode, Close, YesNo, YesNoClose, NoButton);
    NESTED_ENUM(Categorize, General, Error);
    using DialogSizeType = drevan::DialogSizeType;
    using ClickType = drevan::ClickType;

    /// When the fade-in has ended.
    Callback<void()> _openCallback;
    /// When the fade-out has ended, just before the dialog goes.
    Callback<void()> _closeCallback;

    virtual void Open();
    /// Fades out and then releases.
    virtual void Close();
    void Initiate() { _openCallback(); }
    /// Calls the close callback and destroys the dialog, with no sound or fade.
    void Release();
    /// From `Close` until the next `Open`. Meanwhile it takes no presses, so that one answer is reported once.
    bool isClosing() const { return _isClosing; }

    /// The back key then calls this in place of pressing a button.
    virtual void SetBackKeyCallback(Callback<void()> callback) { _backkeyCallback = std::move(callback); }
    /// Presses "no" in a yes/no dialog, and otherwise "close" if there are buttons at all.
    virtual void BackKeyClose();

    // A dialog overrides those of its buttons.
    virtual void onClickClose() {}
    virtual void onClickNo() {}
    virtual void onClickYes() {}

    void SetCategorize(Categorize categorize) { _categorize = categorize; }
    bool IsCategorize(Categorize categorize) const { return _categorize == categorize; }

protected:
    /// For an override that opens or closes in its own way.
    void SetClosing(bool isClosing);
    /// For a dialog that shows at once, without a fade, with these buttons.
    void OpenAtOnce(ButtonMode buttonMode);
    /// For a dialog that goes at once, without a fade.
    void CloseAtOnce();

    ButtonMode _buttonMode = ButtonMode::Close;
    /// By default, the one on the dialog's object. Without one there is no fade.
    Ref<AllAlphaAnimation> _alphaAnim;
    Callback<void()> _backkeyCallback;

private:
    COMPONENT(DialogBase, Component);
    void Fade(bool out, Callback<void()> then);

    Categorize _categorize = Categorize::General;
    bool _isClosing = false;
};

} // namespace drevan
