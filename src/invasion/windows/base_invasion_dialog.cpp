/*
 * Slides a dialog in from the right and fills it, then takes it down by the opener's way, the back
 * key's callback or a plain slide out.
 */
#include "invasion/windows/base_invasion_dialog.h"

#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(BaseInvasionDialog, FIELDS(pageTween));

void BaseInvasionDialog::Open() {
    object().SetActive(true);
    pageTween->SetEnabled(true);
    pageTween->SetStartIn(Vosk::Tween::Type::Right);
    SetWindow();
}

void BaseInvasionDialog::Close() {
    // Hiding waits for the slide's end, so IsOpen and IsUp stay true until then.
    pageTween->callWhenTweenOut = Bind([this] { object().SetActive(false); });
    pageTween->SetStartOut(Vosk::Tween::Type::Right);
}

void BaseInvasionDialog::CloseFromLayer(CloseReason reason) {
    if (const auto close = layerClose) {
        close(*this, reason);
        return;
    }
    Close();
}

void BaseInvasionDialog::OnBackkeyClose() {
    if (backKeyCallback) {
        const auto callback = backKeyCallback;
        callback();
        return;
    }
    Close();
}

} // namespace drevan
