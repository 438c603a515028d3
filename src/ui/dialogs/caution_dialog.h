#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;
class Text;

/// A question that stands in a screen's own layout. Its owner opens it, closes it and hands it the back key.
class CautionDialog : public Component {
public:
    /// What the callback gets, as an int.
    NESTED_ENUM(ButtonType, Button1, Button2, Button3, Back);

    void openDialog(Callback<void(int)> onClick);
    void Open();
    /// Fades out and hides.
    void Close();
    /// Hides it at once.
    void CloseDialog() { object().SetActive(false); }

    // An answer leaves it open.
    void onClickButton1() { Report(ButtonType::Button1); }
    void onClickButton2() { Report(ButtonType::Button2); }
    void onClickButton3() { Report(ButtonType::Button3); }
    void onClickBackButton();

protected:
    /// It takes no presses meanwhile.
    bool _isClosing = false;

private:
    COMPONENT(CautionDialog, Component);
    void Report(ButtonType button);
    void Fade(bool out, Callback<void()> then);

    Ref<AllAlphaAnimation> _alphaAnim;
    Callback<void(int)> _onClickCallBack;
};

/// A caution with one message and one button.
class SystemAlert : public CautionDialog {
public:
    void PutAlertMessage(const std::string& msg, const std::string& btn, Callback<void()> onOk);
    /// Calls back without waiting for the fade.
    void OnCloseButton();

private:
    COMPONENT(SystemAlert, CautionDialog);
    Ref<Text> alertMessage;
    Ref<Text> buttonText;
    Callback<void()> callbackOnOk;
};

} // namespace drevan
