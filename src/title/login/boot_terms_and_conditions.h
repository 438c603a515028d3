#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

/// Asks a new player to agree to the terms of use.
class BootTermsAndConditions : public UIBase {
public:
    void SetData(std::string termOfUseUrl, std::string privacyPolicyUrl, Callback<void(bool)> onAgree);

    void OnClickTermOfUse();
    void OnClickPrivacyPolicy();
    void OnClickAgree();
    void OnClickCancel();
    void OnClickCloseDocument();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TermOfUse; }
    void Open() override;
    void BackKeyClose() override { OnClickCancel(); }
    void OnFrame() override;

private:
    COMPONENT(BootTermsAndConditions, UIBase);

    Ref<SceneObject> ConfirmDialog;
    std::string url_termOfUse;
    std::string url_PrivacyPolicy;
    Callback<void(bool)> onAgreement;
    /// A choice is being handled.
    bool _busy = false;
    /// When the window last opened: its buttons wait a moment, so that the taps that opened it choose nothing.
    float _openedAt = 0;
};

} // namespace drevan
