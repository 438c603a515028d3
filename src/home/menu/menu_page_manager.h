#pragma once

#include <optional>

#include "ui/guides/help_directory.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"
#include "ui/pages/way_back.h"

namespace drevan {

class AllAlphaAnimation;
class HomeScene;
class LoginBonusManager;
class MenuPageBackup;
class MenuPageChangeName;
class MenuPageConfig;
class MenuPageCrystalConfirm;
class MenuPageFacebookInherit;
class MenuPageHelpList;
class MenuPageHelpSub;
class MenuPageInheritTop;
class MenuPageRight;
class MenuPageTop;
class MenuSubPages;
class MenuPageUserInfo;
class MenuPageUserPolicy;
class TemplateCreate;

/// The menu's hub: open while any menu page shows, it wires the pages' buttons and moves between them. It also loads
/// the help, and offers the way back to the title. It opens over any page, the steps of a flow too, and stands over
/// them on the stack of screens with the page it came from, where its back leads.
class MenuPageManager : public UIBase, public WayBack {
public:
    MenuPageManager();

    bool isOnTransitMode(TransitMode mode) const override;
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void Open() override;
    void Close() override;

    /// The pages below the menu top leave the stack of screens, and back leads out of the menu again.
    void ResetDispSubMenuFlag() { LeaveSubPages(); }
    /// A page below the menu top shows, so that back leads to the top rather than out of the menu: its way back
    /// stands over the menu on the stack of screens.
    bool IsDispSubMenu() const;
    /// Where the menu returns to when it closes.
    TransitMode backMenuTransit() const { return wayBack(); }
    /// The home scene opens the menu over `mode`: it stands over the page and its flow on the stack of screens.
    void SetBackMenuTransit(TransitMode mode) { StandOver(mode); }
    Ref<HomeScene> homeScene();
    /// None until loaded.
    const std::optional<HelpDirectoryWrapper2>& helpDirectory() const { return _helpDirectory; }
    Ref<MenuPageConfig> configPage() const { return _configPage; }

    void OnClickConfig();
    void OnClickSupport();
    void OnClickHelp();
    void OnClickHelpButton(int idx);
    void OnClickHelpView(int idx);
    void OnClickInheritMenuTop();
    void OnClickBackup();
    void OnClickFacebookInherit(int state);
    void OnClickReturnTitle();
    void OnClickSubMenuUserInfo();
    void OnClickSubMenuRight();
    void OnClickLoginConfirm();
    void OnClickMonthlyLoginConfirm();
    void OnClickChangeUserName();
    void OnClickStoneConfirm();
    void OnClickUserPolicy();
    void OnClickPrivacyPolicy();
    void OnClickCopyright();
    void OnClickRightSignage();
    void OnClickSubMenu(const std::vector<Ref<SceneObject>>& openButton,
                        const std::vector<Ref<SceneObject>>& closeButton, Ref<AllAlphaAnimation> anim);
    void OnClickBack();

private:
    COMPONENT(MenuPageManager, UIBase);
    void OnCreate() override;
    void WirePages();
    void GoTo(TransitMode mode);
    void OpenSubMenu(TransitMode mode);
    /// A page below the top shows: its way back, the menu top, stands over the menu.
    void ShowSubPages();
    void LeaveSubPages();
    Routine LoadHelpData();
    template <class Request, class Response>
    void ShowLoginBonus(const auto& call);

    Ref<MenuPageTop> _menuTop;
    Ref<MenuPageUserInfo> _menuUserInfo;
    Ref<MenuPageRight> _menuRight;
    Ref<TemplateCreate> _configCreate;
    Ref<MenuPageConfig> _configPage;
    Ref<MenuPageCrystalConfirm> _crystalPage;
    Ref<LoginBonusManager> _loginBonusPage;
    Ref<MenuPageChangeName> _changeNamePage;
    Ref<MenuPageBackup> _backupPage;
    Ref<MenuPageUserPolicy> _userPolicyPage;
    Ref<MenuPageHelpList> _menuPageHelpList;
    Ref<MenuPageHelpSub> _menuPageHelpSub;
    Ref<MenuPageInheritTop> _menuInheritTop;
    Ref<MenuPageFacebookInherit> _facebookInherit;

    Ref<MenuSubPages> _subPages;
    std::optional<HelpDirectoryWrapper2> _helpDirectory;
    bool _isLoadingHelp = false;
    int _helpMainIndex = 0;
    int _helpSubIndex = 0;
    Ref<HomeScene> _homeScene;
};

/// The menu's pages below its top: a sub-menu or the help, and the pages they open. Shown, they stand over the menu on
/// the stack of screens with their way back, the menu top, and leave it as the top shows again.
class MenuSubPages : public Component, public WayBack {
public:
    MenuSubPages();

    /// Every page of the menu but its top.
    bool ShowsMode(TransitMode mode) const override;

private:
    COMPONENT(MenuSubPages, Component);
};

} // namespace drevan
