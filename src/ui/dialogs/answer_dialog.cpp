/*
 * Turns a press on one of up to three buttons into a call of the owner's callback, then closes the
 * dialog. A derived dialog first gives captions to `UseButtons`, which also records the mode, and
 * then calls `ChangeButtonActive` to show the buttons that match it.
 */
#include "ui/dialogs/answer_dialog.h"

#include "engine/core/log.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(AnswerDialog, FIELDS(_title, _closeObjButton, _yesObjButton, _noObjButton), OPTIONAL_FIELDS(_titleRect));

std::optional<Vec2> AnswerDialog::WindowSize(DialogSizeType sizeType) {
    switch (sizeType) {
    case DialogSizeType::S: return Vec2(670, 414);
    case DialogSizeType::M: return Vec2(670, 620);
    case DialogSizeType::L: return Vec2(670, 948);
    default: return std::nullopt;
    }
}

void AnswerDialog::UseButtons(std::string close) {
    _closeObjButton.buttonText->SetText(std::move(close));
    _buttonMode = ButtonMode::Close;
}

void AnswerDialog::UseButtons(std::string no, std::string yes) {
    _noObjButton.buttonText->SetText(std::move(no));
    _yesObjButton.buttonText->SetText(std::move(yes));
    _buttonMode = ButtonMode::YesNo;
}

void AnswerDialog::UseButtons(std::string close, std::string no, std::string yes) {
    UseButtons(std::move(close));
    UseButtons(std::move(no), std::move(yes));
    // Set last, because the two calls above leave `YesNo`, which would hide the close button.
    _buttonMode = ButtonMode::YesNoClose;
}

void AnswerDialog::ChangeButtonActive() {
    if (_buttonMode == ButtonMode::NoButton) {
        return;
    }
    _closeObjButton.obj->SetActive(_buttonMode != ButtonMode::YesNo);
    _noObjButton.obj->SetActive(_buttonMode != ButtonMode::Close);
    _yesObjButton.obj->SetActive(_buttonMode != ButtonMode::Close);
}

void AnswerDialog::ShowTitle(const std::string& title) {
    if (_titleRect) {
        _titleRect->object().SetActive(!title.empty());
    }
    _title->SetText(title);
}

void AnswerDialog::Answer(ClickType button) {
    if (isClosing()) {
        return;
    }
    // The callback comes before `Close`, and gets 0 for yes, 1 for no and 2 for close.
    Guarded("a dialog's click callback", [&] { _onClickCallBack(int(button)); });
    // With `_isClickClose` false, yes leaves the dialog open for another press; no and close still
    // end it.
    if (button != ClickType::Yes || _isClickClose) {
        Close();
    }
}

} // namespace drevan
