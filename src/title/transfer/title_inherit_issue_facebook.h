/*
 * Declares the page that joins a menu made from a template to the social login and the account
 * takeover.
 */
#pragma once

#include "api/response_code.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class FacebookbackUpMenu;
class TemplateCreate;

/// The title's page that takes over the account linked to a social login.
class TitleInheritIssueFacebook : public UIBase {
public:
    // Must run before Open, which uses the menu created here.
    void Initialize(Callback<void()> onBack);
    void OnClickFacebook(Callback<void()> callback);
    void LoadFacebook(Callback<void()> onSuccessCallback);

    // Static, so that the reply handler in LoadFacebook can show these messages without holding
    // the page.
    static void ErrorSameAcount();
    static void ErrorMismatch();
    static void CancelFacebook();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_InheritFacebook; }
    void Open() override;
    void BackKeyClose() override { _onBackCallback(); }

private:
    COMPONENT(TitleInheritIssueFacebook, UIBase);
    void CheckStatus(Callback<void()> callback);

    Ref<TemplateCreate> _facebookBackUpCreate;
    Ref<FacebookbackUpMenu> _facebookBackUpMenu;
};

} // namespace drevan
