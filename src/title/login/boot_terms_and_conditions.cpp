#include "title/login/boot_terms_and_conditions.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/web/web_page.h"

namespace drevan {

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
    GetComponent<AllAlphaAnimation>()->ChangeAlpha(1);
    ConfirmDialog->SetActive(true);
    _busy = false;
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
    fade->SetData(Bind([this] {
        Close();
        onAgreement(true);
    }));
    fade->Play(false);
}

void BootTermsAndConditions::OnClickCancel() {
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
