#pragma once

#include "shell/web/gdpr_manager.h"
#include "shell/web/web_view_dialog.h"

namespace drevan {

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
    void BackKeyClose() override;

    void OnClickTab(Ref<GDPRButton> tab);
    void OnClickAccept();
    void OnClickAcceptSelected();
    void OnClickAcceptAll() { ConfirmAll(true); }
    void OnClickRejectAll() { ConfirmAll(false); }

private:
    COMPONENT(WebViewGDPRDialog, WebViewDialogBase);
    void AddTab(const GDPRManager::GDPR& gdpr);
    /// Leaves the page as it is.
    void ShowSelected(Ref<GDPRButton> tab);
    void ConfirmAll(bool agreed);

    DialogCheckButton _acceptCheckButton;
    Ref<GDPRButton> _gdprInstnace;
    Ref<SceneObject> _gdprParentRoot;
    /// The summary comes first.
    std::vector<Ref<GDPRButton>> _gdprButtons;
    Ref<GDPRButton> _selectedButton;
    Callback<void()> _onBack;
};

} // namespace drevan
