/*
 * Shows and hides a result panel with one fade, played forwards to open and backwards to close.
 * While enabled, the panel is listed in `OpenDialogs`, where `IsAnyShown` looks. `_isClose` stays
 * set from the first close until the next `Open`.
 */
#include "results/dialogs/result_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/pages/open_dialogs.h"

namespace drevan {

SCHEMA(ResultDialog, OPTIONAL_FIELDS(_alphaAnim), HANDLERS(onClickClose));

void ResultDialog::OnEnable() {
    Super::OnEnable();
    DialogLayer<Component>& panels = OpenDialogs::Get().Panels();
    panels.Prune();
    panels.Add(Ref<Component>(*this));
}

void ResultDialog::OnDisable() {
    // The service may be gone by now, and then there is no list to leave.
    if (OpenDialogs* dialogs = FindService<OpenDialogs>()) {
        dialogs->Panels().Remove(*this);
    }
    Super::OnDisable();
}

bool ResultDialog::IsAnyShown(const Scene& scene) {
    return OpenDialogs::Get().IsPanelShown(scene);
}

Ref<AllAlphaAnimation> ResultDialog::Fade() {
    if (!_alphaAnim) {
        _alphaAnim = object().GetComponent<AllAlphaAnimation>();
    }
    return _alphaAnim;
}

void ResultDialog::Open(Callback<void()> closeCallBack) {
    _closeCallBack = std::move(closeCallBack);
    Sound().PlaySeWindowOpen();
    object().SetActive(true);
    // Opening again while it fades out drops the pending close.
    Fade()->SetData(Callback<void()>([] {}));
    Fade()->Play(false);
    _isClose = false;
}

void ResultDialog::Close() {
    if (_isClose) {
        return;
    }
    Sound().PlaySeCancel();
    Fade()->SetData(Bind([this] {
        object().SetActive(false);
        // A copy is called because the action may open this dialog again, which replaces
        // `_closeCallBack` while it is running.
        const auto closed = _closeCallBack;
        closed();
    }));
    Fade()->Play(true);
    _isClose = true;
}

} // namespace drevan
