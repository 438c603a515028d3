/*
 * Takes a modal window from opening to destruction. `Open` fades in and ends in `Initiate`;
 * `Close` fades out and ends in `Release`, which runs the close callback and has the
 * `DialogManager` unlist and destroy the dialog. `_isClosing` marks the way out and blocks the
 * back key.
 */
#include "ui/dialogs/dialog_base.h"

#include "engine/ui/canvas_group.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_sounds.h"

namespace drevan {

SCHEMA(DialogBase, FIELDS(_buttonMode), OPTIONAL_FIELDS(_alphaAnim),
       HANDLERS(onClickClose, onClickNo, onClickYes, Open, Close, BackKeyClose));

void DialogBase::Open() {
    SetClosing(false);
    DialogSounds::PlayOpen();
    object().SetActive(true);
    Fade(false, Bind(&DialogBase::Initiate));
}

void DialogBase::Close() {
    SetClosing(true);
    DialogSounds::PlayClose();
    Fade(true, Bind(&DialogBase::Release));
}

void DialogBase::OpenAtOnce(ButtonMode buttonMode) {
    SetClosing(false);
    DialogSounds::PlayOpen();
    object().SetActive(true);
    Initiate();
    _buttonMode = buttonMode;
}

void DialogBase::CloseAtOnce() {
    SetClosing(true);
    DialogSounds::PlayClose();
    object().SetActive(false);
    Release();
}

void DialogBase::Fade(bool out, Callback<void()> then) {
    if (!_alphaAnim) {
        _alphaAnim = GetComponent<AllAlphaAnimation>();
    }
    if (_alphaAnim) {
        _alphaAnim->SetData(std::move(then));
        _alphaAnim->Play(out);
    } else {
        // With no animation the follow-up runs at once, so `Close` has already released the dialog
        // when it returns.
        then();
    }
}

void DialogBase::SetClosing(bool isClosing) {
    _isClosing = isClosing;
    // A `CanvasGroup` is optional; without one, only the flag tells that the dialog is closing.
    if (const auto group = GetComponent<CanvasGroup>()) {
        group->interactable = !isClosing;
    }
}

void DialogBase::Release() {
    // A callback that throws must not leave an invisible dialog in the way of every tap.
    Guarded("a dialog's close callback", [this] { _closeCallback(); });
    object().SetActive(false);
    DialogManager::CreateDialogManager().CloseDialog(*this);
}

void DialogBase::BackKeyClose() {
    if (_isClosing) {
        return;
    }
    // The callback wins even in `NoButton` mode. Without it, `YesNo` answers no, `Close` and
    // `YesNoClose` press close, and `NoButton` ignores the key.
    if (_backkeyCallback) {
        _backkeyCallback();
    } else if (_buttonMode == ButtonMode::YesNo) {
        onClickNo();
    } else if (_buttonMode != ButtonMode::NoButton) {
        onClickClose();
    }
}

} // namespace drevan
