/*
 * Runs the terms window. Open shows it with its buttons locked, OnFrame unlocks them once the
 * settle time has passed, and the answer goes to the callback given to SetData. Agreeing and
 * cancelling both take `_busy` first, so a second tap on either finds it taken and does nothing.
 */
#include "title/login/boot_terms_and_conditions.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/web/web_page.h"

namespace drevan {
namespace {

/// A second tap on the title's start, or a double click, lands on the window that the first one opened; in this time
/// it is not taken as a choice. The buttons keep their look meanwhile.
constexpr float kSettleTime = 0.4f;

} // namespace

SCHEMA(BootTermsAndConditions, FIELDS(ConfirmDialog),
       HANDLERS(OnClickTermOfUse, OnClickPrivacyPolicy, OnClickAgree, OnClickCancel, OnClickCloseDocument));

void BootTermsAndConditions::SetData(std::string termOfUseUrl, std::string privacyPolicyUrl,
                                     Callback<void(bool)> onAgree) {
    url_termOfUse = std::move(termOfUseUrl);
    url_PrivacyPolicy = std::move(privacyPolicyUrl);
    onAgreement = std::move(onAgree);
}

void BootTermsAndConditions::Open() {
    Super::Open();
    // Agreeing fades the window from 1 to 0, so a window opened again needs its alpha put back.
    GetComponent<AllAlphaAnimation>()->ChangeAlpha(1);
    ConfirmDialog->SetActive(true);
    ConfirmDialog->GetOrAddComponent<CanvasGroup>()->interactable = false;
    _openedAt = Clock::unscaledTime();
    _busy = false;
}

void BootTermsAndConditions::OnFrame() {
    Super::OnFrame();
    // Opened at 10.0, the buttons work from the first frame at 10.4 or later.
    if (Clock::unscaledTime() - _openedAt >= kSettleTime) {
        ConfirmDialog->GetOrAddComponent<CanvasGroup>()->interactable = true;
    }
}

void BootTermsAndConditions::OnClickTermOfUse() {
    if (!_busy) {
        Sound().PlaySeWindowOpen();
        WebViewDialogManager::CreateCloseDialog(url_termOfUse, DialogSizeType::L, Localize("HO_MNU_CTR_02"), "",
                                                Bind([this](int) { _busy = false; }));
    }
}

void BootTermsAndConditions::OnClickPrivacyPolicy() {
    if (!_busy) {
        Sound().PlaySeWindowOpen();
        OpenWebPage(url_PrivacyPolicy);
    }
}

void BootTermsAndConditions::OnClickAgree() {
    if (std::exchange(_busy, true)) {
        return;
    }
    Sound().PlaySeOk();
    const auto fade = GetComponent<AllAlphaAnimation>();
    fade->SetAnimationData(1, 0, 0.1f, false);
    // Closes the window before answering, so that whatever the answer opens does not come up under
    // it.
    fade->SetData(Bind([this] {
        Close();
        onAgreement(true);
    }));
    fade->Play(false);
}

void BootTermsAndConditions::OnClickCancel() {
    // Unlike agreeing, this neither fades nor closes the window; it stays up, with `_busy` taken,
    // while the receiver of the answer reacts.
    if (!std::exchange(_busy, true)) {
        Sound().PlaySeCancel();
        onAgreement(false);
    }
}

void BootTermsAndConditions::OnClickCloseDocument() {
    Sound().PlaySeCancel();
    _busy = false;
}

} // namespace drevan
