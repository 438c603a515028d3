#pragma once

#include "api/login/gdpr_manager.h"
#include "shell/web/web_view_dialog.h"

namespace drevan {

class Button;

/// A tab of the consent dialog.
class GDPRButton : public Component {
public:
    static Ref<GDPRButton> CreateInstance(Ref<GDPRButton> instance, const GDPRManager::GDPR& gdpr,
                                          Ref<SceneObject> parentObject);

    const GDPRManager::GDPR& Gdpr() const { return _gdpr; }
    bool HasCheckBox() const { return _gdpr.callbackParam.has_value(); }
    bool IsAgreemnt() const { return button.toggle; }

    void OnSelect() const { button.SelectBg(); }
    void OnUnSelect() const { button.UnSelectBg(); }
    // These do nothing without a check box.
    void ResetToggle(bool toggle);
    void OnToggle() { ResetToggle(!IsAgreemnt()); }

private:
    COMPONENT(GDPRButton, Component);
    void Initialize(const GDPRManager::GDPR& gdpr);

    DialogCheckButton button;
    GDPRManager::GDPR _gdpr;
};

/// Shows a summary and up to two unread agreements as tabs, and has them marked as read.
class WebViewGDPRDialog : public WebViewDialogBase {
public:
    static constexpr size_t MAX_DISP_GDPR = 2;

    void CreateDialog(OnClick onClick, Callback<void()> onBack);
    void CreateCloseDialog(OnClick onClick, Callback<void()> onBack) {
        CreateDialog(std::move(onClick), std::move(onBack));
    }
    void BackKeyClose() override;

    /// Selects a tab and loads its page.
    void OnSelectGdpr(Ref<GDPRButton> tab);
    /// Selects a tab and loads its page, leaving the tabs and the check box as they look.
    void SetSelectedButton(Ref<GDPRButton> tab);

    void OnClickTab(Ref<GDPRButton> tab);
    void OnClickAccept();
    void OnClickAcceptSelected();
    void OnClickAcceptAll() { ConfirmAll(true); }
    void OnClickRejectAll() { ConfirmAll(false); }

private:
    COMPONENT(WebViewGDPRDialog, WebViewDialogBase);
    void Initialize();
    void AddTab(const GDPRManager::GDPR& gdpr);
    void OpenURL();
    void UpdateGDPRTab(Ref<GDPRButton> tab);
    void UpdateAcceptButton(Ref<GDPRButton> tab);
    void ConfirmAll(bool agreed);
    void OnSuccessReadGDPR() { onClickClose(); }
    /// Counts as backing out, which gives the player a title to tap again.
    void OnErrorReadGDPR() { BackKeyClose(); }
    /// Closes as for a failure once an error dialog opens while the agreements are being marked read.
    Routine CloseForErrorDialog();

    Ref<Button> _acceptSelectedButton, _acceptAllButton, _rejectAllButton;
    DialogCheckButton _acceptCheckButton;
    Ref<GDPRButton> _gdprInstnace;
    Ref<SceneObject> _gdprParentRoot;
    /// The summary comes first.
    std::vector<Ref<GDPRButton>> _gdprButtons;
    Ref<GDPRButton> _selectedButton;
    Callback<void()> _onBack;
};

} // namespace drevan
