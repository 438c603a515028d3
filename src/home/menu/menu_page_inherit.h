#pragma once

#include "home/transfer/title_inherit.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

class FacebookbackUpMenu;
class InheritMenu;
class TemplateCreate;

/// The menu's choice between the two ways of moving the account to another device.
class MenuPageInheritTop : public HomeUIBase {
public:
    void Initialize(Callback<void()> codeInherit, Callback<void(int)> fbInherit);
    /// Asks the server how the stored social account is linked, and hands on the answer.
    static void OnClickFacebookInherit(Callback<void(int)> fbCallback);
    void OnClickClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageInheritTop; }
    void Open() override;
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuPageInheritTop, HomeUIBase);

    Ref<TemplateCreate> _inheritMenuCreate;
    Ref<InheritMenu> _inheritMenu;
};

/// The transfer code in the menu: the title's page, entered and left as a menu page.
class MenuPageBackup : public TitleInherit {
public:
    /// Issues a code, and then calls `onBackCallback`.
    void SetData(Callback<void()> onBackCallback) override;
    void OnClickDoBackup();
    void OnClickClose();

    /// Links the account to a social login, asking first when that login belongs to another account.
    void OnClickFacebook(Callback<void()> onSuccessCallback);
    void DeleteFacebook(Callback<void()> onSuccessCallback);
    void CheckOverrideSave(Callback<void()> onSave);
    void SaveFacebook(Callback<void()> onSuccessCallback);
    static void CancelFacebook();

    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Menu_MenuPageBackup || mode == transit::Menu_MenuPageInheritIssue;
    }
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuPageBackup, TitleInherit);
};

/// The view of an issued code, over the transfer-code page.
class MenuPageInheritIssue : public UIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageInheritIssue; }

private:
    COMPONENT(MenuPageInheritIssue, UIBase);
};

/// The link between the account and a social login.
class MenuPageFacebookInherit : public HomeUIBase {
public:
    using Action = Callback<void(Callback<void()>)>;

    void Initialize(Action facebookCallback, Action logoutFaceboolCallback);
    /// Logged in exactly when the account is linked to this social login.
    void SetLoginState(int state);
    void OnClickClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageFacebookInheritIssue; }
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuPageFacebookInherit, HomeUIBase);

    Ref<TemplateCreate> _facebookBackUpCreate;
    Ref<FacebookbackUpMenu> _facebookBackUpMenu;
};

} // namespace drevan
