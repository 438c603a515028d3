#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/menu.h"

namespace drevan {

class MenuList;

/// A menu page that is a list of text buttons, made anew each time the page is filled, and a back button.
class MenuListPage : public HomeUIBase {
public:
    void Close() override;
    /// The cancel sound, then the page's close action.
    void BackKeyClose() override;

protected:
    /// Destroys the list that the page had, and makes an empty one.
    MenuList& NewList(Callback<void()> onClose);

private:
    COMPONENT(MenuListPage, HomeUIBase);

    Ref<SceneObject> _content;
    Ref<SceneObject> _menuListTemplate;
    Ref<MenuList> _menuList;
    Callback<void()> _onClose;
};

/// The top of the menu.
class MenuPageTop : public MenuListPage {
public:
    void SetData(Callback<void()> onOpenConfig, Callback<void()> onOpenSupport, Callback<void()> onOpenHelp,
                 Callback<void()> onOpenBackup, Callback<void()> onOpenReturnTitle, Callback<void()> onOpenUserInfo,
                 Callback<void()> onOpenRight, Callback<void()> onClose);

    std::string titleTextTag() const override { return "HO_MNU_01"; }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageTop; }

private:
    COMPONENT(MenuPageTop, MenuListPage);
};

/// What concerns the player's own account.
class MenuPageUserInfo : public MenuListPage {
public:
    /// The monthly row only when the player has a monthly login bonus.
    void SetData(Callback<void()> onOpenLoginConfirm, Callback<void()> onOpenMonthlyLoginConfirm,
                 Callback<void()> onOpenChangeUserName, Callback<void()> onClose);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageUserInfo; }

private:
    COMPONENT(MenuPageUserInfo, MenuListPage);
};

/// The terms, the policies and the rights.
class MenuPageRight : public MenuListPage {
public:
    /// The opt-out row only when the start-up answer gave an address for it.
    void SetData(Callback<void()> onOpenPrivacyPolicy, Callback<void()> onOpenCopyright, Callback<void()> onClose);

    void OpenTOSDialog();
    void OpenTLRDialog();
    void OpenPSADialog();
    void OpenOptoutDialog();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageRight; }

private:
    COMPONENT(MenuPageRight, MenuListPage);
};

/// The legal notices of sale.
class MenuPageUserPolicy : public HomeUIBase {
public:
    void OnClickTOS();
    void OnClickTLR();
    void OnClickPSA();
    void OnClickClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Menu_MenuPageUserPolicy; }
    void Open() override;
    void BackKeyClose() override { OnClickClose(); }

private:
    COMPONENT(MenuPageUserPolicy, HomeUIBase);
};

} // namespace drevan
