/*
 * Runs the full-screen PvP notices: one `Open` stores the actions and requests the page change,
 * the other plays the fade when the page appears. Each button first restores the header and
 * footer, then runs its action, which is responsible for leaving the page. The derived pages share
 * all of this and differ only in their mode.
 */
#include "pvp/dialogs/pvp_dialog.h"

#include "assets/sound/sound_manager.h"
#include "shell/header/user_info_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

SCHEMA(PvPDialog, OPTIONAL_FIELDS(_alphaAnim), HANDLERS(OnClickOk, OnClickNo, OnClickClose));
SCHEMA(PvPAreaDialogPage);
SCHEMA(PvPSoulWarningDialogPage);
SCHEMA(PvPRescueDialogPage);
SCHEMA(PvPEscapeDialog);
SCHEMA(PvPResurrectionBonusDialog);
SCHEMA(PvPSpecialEscapeDialogPage);
SCHEMA(PvPRebootDialog);
SCHEMA(PvPRebootPenaltyDialog);
SCHEMA(PvPRescueBonusDialog);
SCHEMA(PvPAreaInfoDialogPage);

void PvPDialog::Open(Callback<void()> buttonCallBack, Callback<void()> buttonNoCallBack, TransitMode transitMode) {
    _buttonCallBack = std::move(buttonCallBack);
    _buttonNoCallback = std::move(buttonNoCallBack);
    // The actions are stored before the transition starts, so the page already has them when it
    // opens.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transitMode);
    }
}

void PvPDialog::Open() {
    Super::Open();
    if (!_alphaAnim) {
        _alphaAnim = object().GetComponent<AllAlphaAnimation>();
    }
    if (_alphaAnim) {
        _alphaAnim->SetData([] {});
        _alphaAnim->Play(false);
    }
}

void PvPDialog::BackKeyClose() {
    if (_buttonNoCallback) {
        OnClickNo();
    } else if (_buttonCallBack) {
        OnClickOk();
    }
}

void PvPDialog::OnClickOk() {
    OnClickClose();
    if (_buttonCallBack) {
        // Runs a copy, because the action may open another notice and replace the member while it
        // is still executing.
        const auto action = _buttonCallBack;
        action();
    }
}

void PvPDialog::OnClickNo() {
    OnClickClose();
    if (_buttonNoCallback) {
        const auto action = _buttonNoCallback;
        action();
    }
}

void PvPDialog::OnClickClose() {
    // OK and No pass through here as well, so every button plays the cancel sound.
    Sound().PlaySeCancel();
    UserInfoManager::SetActive(true);
    if (const Ref<SceneObject> footer = PageFooter::FooterObj()) {
        footer->SetActive(true);
    }
}

} // namespace drevan
