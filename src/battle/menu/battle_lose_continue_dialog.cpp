/*
 * Shows a yes/no question with an extra detail button and reports the answer as a number through
 * one callback. Yes sends 0, while no, close and the back key send 1, and the dialog then closes.
 * The detail button runs its own callback and leaves the dialog open.
 */
#include "battle/menu/battle_lose_continue_dialog.h"

#include "engine/ui/text.h"

namespace drevan {

SCHEMA(BattleLoseContinueDialog, FIELDS(_giveUpMessage, _detailjButton, _yesObjButton, _noObjButton),
       HANDLERS(onClickYes, onClickNo, onClickClose, onClickDetile));

void BattleLoseContinueDialog::CreateDialog(const std::string& message, Callback<void(int)> onClick,
                                            Callback<void()> onDetail) {
    _buttonMode = ButtonMode::YesNo;
    Open();
    _giveUpMessage->SetText(message);
    _onClickCallBack = std::move(onClick);
    _onClickDetail = std::move(onDetail);
}

void BattleLoseContinueDialog::Answer(int answer) {
    // One answer only: a second press while it fades out is not heard.
    if (isClosing()) {
        return;
    }
    if (_onClickCallBack) {
        // The call goes through a local copy, which lives until it returns even if the callback
        // sets the member anew.
        const Callback<void(int)> callback = _onClickCallBack;
        callback(answer);
    }
    Close();
}

void BattleLoseContinueDialog::onClickYes() {
    Answer(0);
}

void BattleLoseContinueDialog::onClickNo() {
    Answer(1);
}

void BattleLoseContinueDialog::onClickDetile() {
    if (_onClickDetail) {
        const Callback<void()> callback = _onClickDetail;
        callback();
    }
}

} // namespace drevan
