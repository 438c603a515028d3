/*
 * Builds the consent dialog's tabs, keeps a choice in each and sends the choices in one request.
 * CreateDialog opens the frame and binds the buttons, then Initialize adds the tabs and selects
 * the first. The tabs hold the answers, and the shared check box only mirrors the selected tab.
 * All three confirming buttons end in OnClickAcceptSelected; success leads to the click callback,
 * failure to the back callback.
 */
#include "shell/web/web_view_gdpr_dialog.h"

#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "engine/core/routine.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_sounds.h"

#include <span>

namespace drevan {

SCHEMA(GDPRButton, FIELDS(button));
SCHEMA(WebViewGDPRDialog,
       FIELDS(_acceptSelectedButton, _acceptAllButton, _rejectAllButton, _acceptCheckButton, _gdprInstnace,
              _gdprParentRoot),
       HANDLERS(OnClickAccept));

Ref<GDPRButton> GDPRButton::CreateInstance(Ref<GDPRButton> instance, const GDPRManager::GDPR& gdpr,
                                           Ref<SceneObject> parentObject) {
    const Ref<GDPRButton> tab = Instantiate(instance, parentObject);
    tab->Initialize(gdpr);
    return tab;
}

void GDPRButton::Initialize(const GDPRManager::GDPR& gdpr) {
    _gdpr = gdpr;
    button.checkBox->object().SetActive(HasCheckBox());
    if (HasCheckBox()) {
        button.ResetToggle();
    } else {
        // With no check box to leave room for, the caption is centred and spread out.
        button.buttonText->SetAlign(TextAlign::Center);
        button.buttonText->object().rect()->Fill();
    }
    button.buttonText->SetText(gdpr.tabName);
    object().SetActive(true);
}

void GDPRButton::ResetToggle(bool toggle) {
    if (HasCheckBox()) {
        button.ResetToggle(toggle);
    }
}

void WebViewGDPRDialog::CreateDialog(OnClick onClick, Callback<void()> onBack) {
    Open();
    _onClickCallBack = std::move(onClick);
    _onBack = std::move(onBack);
    _acceptSelectedButton->onClick.Add(Bind(&WebViewGDPRDialog::OnClickAcceptSelected));
    _acceptAllButton->onClick.Add(Bind(&WebViewGDPRDialog::OnClickAcceptAll));
    _rejectAllButton->onClick.Add(Bind(&WebViewGDPRDialog::OnClickRejectAll));
    Initialize();
}

void WebViewGDPRDialog::Initialize() {
    const GDPRManager& consent = *BootInfo::Get().gdprManager;
    AddTab(consent.GetSummary());
    // With five agreements in the list, the dialog has three tabs: the summary and the first two.
    // The others get no answer here.
    for (size_t i = 0; i < std::min(MAX_DISP_GDPR, consent.GetGDPR().size()); ++i) {
        AddTab(consent.GetGDPR()[i]);
    }
    // The summary is added unconditionally, so there is a first tab even when the list of
    // agreements is empty.
    OnSelectGdpr(_gdprButtons.front());
}

void WebViewGDPRDialog::AddTab(const GDPRManager::GDPR& gdpr) {
    const Ref<GDPRButton> tab = GDPRButton::CreateInstance(_gdprInstnace, gdpr, _gdprParentRoot);
    tab->GetComponent<Button>()->onClick.Add(Bind([this, tab] { OnClickTab(tab); }));
    _gdprButtons.push_back(tab);
}

void WebViewGDPRDialog::OnSelectGdpr(Ref<GDPRButton> tab) {
    // Must be set before OpenURL, which takes the address from the selected tab.
    _selectedButton = tab;
    OpenURL();
    UpdateGDPRTab(tab);
    UpdateAcceptButton(tab);
}

void WebViewGDPRDialog::SetSelectedButton(Ref<GDPRButton> tab) {
    _selectedButton = tab;
    OpenURL();
}

void WebViewGDPRDialog::OpenURL() {
    if (_selectedButton) {
        // OpenPage puts a new listener in place of the old one. Calling CloseURL on the old one
        // instead would run its close callback and shut the whole dialog.
        OpenPage(_selectedButton->Gdpr().webviewUrl);
    }
}

void WebViewGDPRDialog::UpdateGDPRTab(Ref<GDPRButton> tab) {
    for (const auto& other : _gdprButtons) {
        other == tab ? other->OnSelect() : other->OnUnSelect();
    }
}

void WebViewGDPRDialog::UpdateAcceptButton(Ref<GDPRButton> tab) {
    _acceptCheckButton.obj->SetActive(tab->HasCheckBox());
    if (tab->HasCheckBox()) {
        _acceptCheckButton.ResetToggle(tab->IsAgreemnt());
    }
}

void WebViewGDPRDialog::OnClickTab(Ref<GDPRButton> tab) {
    DialogSounds::PlayOk();
    OnSelectGdpr(tab);
}

void WebViewGDPRDialog::OnClickAccept() {
    if (!_selectedButton) {
        return;
    }
    DialogSounds::PlayOk();
    _selectedButton->OnToggle();
    // OnToggle changes the tab alone, so the shared check box is brought into line here.
    UpdateAcceptButton(_selectedButton);
}

void WebViewGDPRDialog::ConfirmAll(bool agreed) {
    for (const auto& tab : _gdprButtons) {
        // The tabs are set before the answers are sent, because OnClickAcceptSelected reads them
        // from there.
        tab->ResetToggle(agreed);
    }
    OnClickAcceptSelected();
}

void WebViewGDPRDialog::OnClickAcceptSelected() {
    DialogSounds::PlayClose();
    std::vector<GDPRManager::Answer> answers;
    // Skips the summary at index 0. With two agreements shown, two answers go out, in the order of
    // the tabs.
    for (const auto& tab : std::span(_gdprButtons).subspan(1)) {
        answers.push_back({tab->Gdpr(), tab->IsAgreemnt()});
    }
    BootInfo::Get().gdprManager->RequestReadGDPRAgreement(answers, Bind(&WebViewGDPRDialog::OnSuccessReadGDPR),
                                                          Bind(&WebViewGDPRDialog::OnErrorReadGDPR));
    // Waits alongside the request's two callbacks. Each outcome checks isClosing, and closing the
    // page sets it, so only the first one reaches the caller.
    StartRoutine(CloseForErrorDialog());
}

Routine WebViewGDPRDialog::CloseForErrorDialog() {
    // An answer that is lost or cannot be read calls nothing back; its connection dialog would open under this one,
    // out of sight, and leave the player tapping at agreements. It is a failed request, so the dialog goes.
    co_await Until([] { return QvApi::isErrorDialogShow(); });
    OnErrorReadGDPR();
}

void WebViewGDPRDialog::BackKeyClose() {
    // The dialog still exists while it fades, so this check keeps a second press or a late error
    // from running _onBack again.
    if (!isClosing()) {
        _onBack();
        Close();
    }
}

} // namespace drevan
