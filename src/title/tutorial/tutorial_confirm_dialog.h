#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace drevan {

class Text;

/// Asks whether to play a tutorial. It stays until its owner releases it.
class TutorialConfirmDialog : public DialogBase {
public:
    /// Yes is on the right.
    void CreateDialog(const std::string& title, const std::string& message, Callback<void()> onRightClick,
                      Callback<void()> onLeftClick);
    // Each action runs once.
    void RightButton() { _rightButtonCallback.CallOnce(); }
    void LeftButton() { _leftButtonCallback.CallOnce(); }
    void BackKeyClose() override { LeftButton(); }
    void ReleaseDialog() { Close(); }

private:
    COMPONENT(TutorialConfirmDialog, DialogBase);

    Ref<Text> titleText;
    Ref<Text> infoText;
    Ref<Text> leftButtonText;
    Ref<Text> rightButtonText;
    Callback<void()> _rightButtonCallback;
    Callback<void()> _leftButtonCallback;
};

} // namespace drevan
