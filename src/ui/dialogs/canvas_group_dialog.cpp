/*
 * Shows and hides a panel with one alpha tween, whose end runs the owner's callback and, on
 * closing, hides the object. `_closing` spans the fade-out.
 */
#include "ui/dialogs/canvas_group_dialog.h"

#include "engine/animation/tweens.h"
#include "ui/dialogs/dialog_sounds.h"

namespace drevan {

SCHEMA(CanvasGroupDialog, FIELDS(_alphaAnim), HANDLERS(Open, Close, onClickClose, OnOpen, OnClose));

void CanvasGroupDialog::SetCallback(Callback<void()> open, Callback<void()> close) {
    openCallback = std::move(open);
    closeCallback = std::move(close);
}

void CanvasGroupDialog::Open() {
    DialogSounds::PlayOpen();
    _closing = false;
    object().SetActive(true);
    Fade(true, Bind(&CanvasGroupDialog::OnOpen));
}

void CanvasGroupDialog::Close() {
    DialogSounds::PlayClose();
    _closing = true;
    Fade(false, Bind([this] {
             _closing = false;
             OnClose();
             object().SetActive(false);
         }));
}

void CanvasGroupDialog::Fade(bool in, Callback<void()> then) {
    // Only the newest fade may have a follow-up: with the old one left in place, a panel reopened
    // during its fade-out would be hidden when the fade-in ends.
    _alphaAnim->onFinished.RemoveListeners();
    _alphaAnim->onFinished.Add(std::move(then));
    _alphaAnim->Play(in);
}

} // namespace drevan
