/*
 * Switches the two legal entries and moves the notice panel in and out, with or without a tween.
 */
#include "gacha/shop/dialogs/hourei_dialog.h"

#include "assets/sound/sound_manager.h"
#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(HoureiDialog, FIELDS(tokuteiho, shikin), OPTIONAL_FIELDS(_tween), HANDLERS(ButtonClose));

void HoureiDialog::SetData(bool isTokuteiho, bool isShikin) {
    tokuteiho->SetActive(isTokuteiho);
    shikin->SetActive(isShikin);
}

void HoureiDialog::Open() {
    object().SetActive(true);
    if (_tween) {
        // Drops the hide callback left by an earlier ButtonClose, which could otherwise hide the
        // reopened panel.
        _tween->callWhenTweenOut = {};
        _tween->SetStartIn(Vosk::Tween::Type::Same);
    }
}

void HoureiDialog::ButtonClose() {
    Sound().PlaySeCancel();
    if (!_tween) {
        Close();
        return;
    }
    // Set before the tween starts, so its end cannot be missed.
    _tween->callWhenTweenOut = Bind([this] { Close(); });
    _tween->SetStartOut(Vosk::Tween::Type::Same);
}

} // namespace drevan
