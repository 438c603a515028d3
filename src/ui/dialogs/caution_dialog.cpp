/*
 * Runs questions that live in a screen's layout and are hidden, not destroyed, when they end.
 * Opening and closing share `Fade`, which sets `_isClosing` so that presses during the fade-out
 * are dropped. `SystemAlert` reuses this with its own message, caption and callback.
 */
#include "ui/dialogs/caution_dialog.h"

#include "engine/ui/text.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/dialogs/dialog_sounds.h"

namespace drevan {

SCHEMA(CautionDialog, OPTIONAL_FIELDS(_alphaAnim),
       HANDLERS(onClickButton1, onClickButton2, onClickButton3, onClickBackButton, Open, Close));

void CautionDialog::openDialog(Callback<void(int)> onClick) {
    _onClickCallBack = std::move(onClick);
    Open();
}

void CautionDialog::Open() {
    DialogSounds::PlayOpen();
    object().SetActive(true);
    Fade(false, nullptr);
}

void CautionDialog::Close() {
    DialogSounds::PlayClose();
    Fade(true, Bind(&CautionDialog::CloseDialog));
}

void CautionDialog::Fade(bool out, Callback<void()> then) {
    if (!_alphaAnim) {
        _alphaAnim = GetComponent<AllAlphaAnimation>();
    }
    _isClosing = out;
    _alphaAnim->SetData(std::move(then));
    _alphaAnim->Play(out);
}

void CautionDialog::Report(ButtonType button) {
    if (!_isClosing) {
        _onClickCallBack(int(button));
    }
}

void CautionDialog::onClickBackButton() {
    if (!_isClosing) {
        // Reported before `Close`, which sets `_isClosing` and would make `Report` drop the press.
        Report(ButtonType::Back);
        Close();
    }
}

SCHEMA(SystemAlert, FIELDS(alertMessage, buttonText), HANDLERS(OnCloseButton));

void SystemAlert::PutAlertMessage(const std::string& msg, const std::string& btn, Callback<void()> onOk) {
    alertMessage->SetText(msg);
    buttonText->SetText(btn);
    callbackOnOk = std::move(onOk);
    Open();
}

void SystemAlert::OnCloseButton() {
    if (!_isClosing) {
        // `Close` goes first and sets `_isClosing`, so a second press during the fade does not
        // call back again.
        Close();
        callbackOnOk();
    }
}

} // namespace drevan
