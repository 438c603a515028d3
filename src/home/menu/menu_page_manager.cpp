/*
 * Connects the home menu's pages: it hands them their button callbacks and answers a press by
 * asking the home scene for another mode, which decides the panels that show. Pages below the top
 * are opened by OpenSubMenu, which also puts one shared entry, MenuSubPages, on the navigator's
 * stack; OnClickBack looks for that entry to tell a step back to the menu's top from a step out of
 * the menu. The help texts are loaded once from an archive, in the background, and kept as a copy.
 * Most pages are optional in the layout, so they are checked before use.
 */
#include "home/menu/menu_page_manager.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "assets/archive/asset_bundle_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/net/url.h"
#include "home/bonus/login_bonus_calls.h"
#include "home/bonus/login_bonus_manager.h"
#include "home/footer/home_footer_manager.h"
#include "home/help/menu_page_help.h"
#include "home/home_scene.h"
#include "home/menu/menu_list_page.h"
#include "home/menu/menu_page_change_name.h"
#include "home/menu/menu_page_config.h"
#include "home/menu/menu_page_crystal_confirm.h"
#include "home/menu/menu_page_inherit.h"
#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_scenes.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/guides/help_dialog.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transition_manager.h"
#include "ui/web/web_page.h"
#include "ui/widgets/template_create.h"

namespace drevan {

SCHEMA(MenuPageManager, FIELDS(_configCreate),
       OPTIONAL_FIELDS(_menuTop, _menuUserInfo, _menuRight, _crystalPage, _loginBonusPage, _changeNamePage, _backupPage,
                       _userPolicyPage, _menuPageHelpList, _menuPageHelpSub, _menuInheritTop, _facebookInherit),
       HANDLERS(OnClickConfig, OnClickSupport, OnClickHelp, OnClickHelpButton, OnClickHelpView, OnClickInheritMenuTop,
                OnClickBackup, OnClickReturnTitle, OnClickSubMenuUserInfo, OnClickSubMenuRight, OnClickLoginConfirm,
                OnClickMonthlyLoginConfirm, OnClickChangeUserName, OnClickStoneConfirm, OnClickUserPolicy,
                OnClickPrivacyPolicy, OnClickCopyright, OnClickRightSignage, OnClickBack));
SCHEMA(MenuSubPages);

namespace {

// Relies on the order of the enum: a mode placed between Menu_MenuPageTop and Menu_MenuPageHelp
// becomes a menu page by that alone. The two inherit modes lie outside the range and are named one
// by one, as a new mode elsewhere would have to be.
bool IsMenuPage(TransitMode mode) {
    const int value = int(mode);
    return (value >= int(transit::Menu_MenuPageTop) && value <= int(transit::Menu_MenuPageHelp)) ||
           mode == transit::Menu_MenuPageFacebookInheritIssue || mode == transit::Menu_MenuPageInheritTop;
}

} // namespace

MenuSubPages::MenuSubPages() : WayBack(transit::Menu_MenuPageTop, transit::Menu_MenuPageTop) {}

bool MenuSubPages::ShowsMode(TransitMode mode) const {
    // The top is left out because it belongs to the menu itself, over which this entry stands.
    return mode != transit::Menu_MenuPageTop && IsMenuPage(mode);
}

MenuPageManager::MenuPageManager() : WayBack(transit::Menu_MenuPageTop, TransitMode(-1)) {}

void MenuPageManager::OnCreate() {
    Super::OnCreate();
    // Lives on the menu's own object, and is added if the layout does not have it.
    _subPages = object().GetOrAddComponent<MenuSubPages>();
    WirePages();
    IsBackKeyEnable = false;
}

// Runs once, from OnCreate, and gives each page that the layout has its callbacks. The settings
// page is the exception: it is made here from its template, and so exists from then on.
void MenuPageManager::WirePages() {
    _configPage = _configCreate->Create()->GetComponent<MenuPageConfig>();
    // The callback is empty because in the home scene the page finds its own way back to the
    // menu's top. The last argument shows the battle tab.
    _configPage->Initialize(MenuPageConfig::MenuType::Home, {}, true);
    // The host gathered its panels before this copy existed.
    if (HomeScene::IsExist()) {
        HomeScene::Instance().AddPage(_configPage);
    }
    if (_menuInheritTop) {
        _menuInheritTop->Initialize(Bind(&MenuPageManager::OnClickBackup),
                                    Bind(&MenuPageManager::OnClickFacebookInherit));
    }
    if (_facebookInherit && _backupPage) {
        // The buttons are on _facebookInherit but the work is done by _backupPage, so the methods
        // are bound to that page and both pages must be there.
        _facebookInherit->Initialize(_backupPage->Bind(&MenuPageBackup::OnClickFacebook),
                                     _backupPage->Bind(&MenuPageBackup::DeleteFacebook));
    }
    if (_menuTop) {
        _menuTop->SetData(Bind(&MenuPageManager::OnClickConfig), Bind(&MenuPageManager::OnClickSupport),
                          Bind(&MenuPageManager::OnClickHelp), Bind(&MenuPageManager::OnClickInheritMenuTop),
                          Bind(&MenuPageManager::OnClickReturnTitle), Bind(&MenuPageManager::OnClickSubMenuUserInfo),
                          Bind(&MenuPageManager::OnClickSubMenuRight), Bind(&MenuPageManager::OnClickBack));
    }
    if (_menuUserInfo) {
        _menuUserInfo->SetData(Bind(&MenuPageManager::OnClickLoginConfirm),
                               Bind(&MenuPageManager::OnClickMonthlyLoginConfirm),
                               Bind(&MenuPageManager::OnClickChangeUserName), Bind(&MenuPageManager::OnClickBack));
    }
    if (_menuRight) {
        _menuRight->SetData(Bind(&MenuPageManager::OnClickPrivacyPolicy), Bind(&MenuPageManager::OnClickCopyright),
                            Bind(&MenuPageManager::OnClickBack));
    }
}

bool MenuPageManager::isOnTransitMode(TransitMode mode) const {
    return IsMenuPage(mode);
}

void MenuPageManager::Open() {
    Super::Open();
    if (const auto home = homeScene()) {
        home->DispHeaderFooter(true);
    }
    // Loading starts with the menu, so that the help is likely there when it is asked for. One
    // test is for help that has come, the other for help on its way; after a failed load both let
    // the next opening try again.
    if (!_helpDirectory && !_isLoadingHelp) {
        StartRoutine(LoadHelpData());
    }
    Marquee::Set(Localize("HO_MNU_MQ_01"));
}

void MenuPageManager::Close() {
    Super::Close();
    // Left, the menu stands over the flow no more: its steps go on from their own top. A page below its top that
    // led out of it (the stone history) keeps its way back: going back to the flow takes it off.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().Screens().Drop(*this);
    }
    if (const auto home = homeScene()) {
        home->DispHeaderFooter(true);
    }
    Marquee::Disable();
}

// Looked up when first needed and kept from then on. It is null as long as there is no home scene,
// and callers check for that.
Ref<HomeScene> MenuPageManager::homeScene() {
    if (!_homeScene && HomeScene::IsExist()) {
        _homeScene = HomeScene::Existing();
    }
    return _homeScene;
}

// Without a home scene the request is dropped without a word.
void MenuPageManager::GoTo(TransitMode mode) {
    if (const auto home = homeScene()) {
        home->TransitTo(mode);
    }
}

// Adds to GoTo a sound and the entry on the stack. Pages opened by GoTo alone, such as the
// settings, leave no entry.
void MenuPageManager::OpenSubMenu(TransitMode mode) {
    Sound().PlaySeWindowOpen();
    GoTo(mode);
    ShowSubPages();
}

void MenuPageManager::ShowSubPages() {
    if (!_subPages || !PageNavigator::IsExist()) {
        return;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    // One entry stands for all sub pages. Going from the help list to a topic calls this twice,
    // but the second call changes nothing, so a single Drop is enough to leave.
    if (screens.Contains(*_subPages)) {
        return;
    }
    // Over the menu, which waits under them; a menu reached by a jump is on no stack, and they stand over what is.
    if (screens.top() == this) {
        screens.Push(*this, *_subPages, transit::Menu_MenuPageTop);
    } else {
        _subPages->StandOver(transit::Menu_MenuPageTop);
    }
}

void MenuPageManager::LeaveSubPages() {
    if (_subPages && PageNavigator::IsExist()) {
        PageNavigator::Instance().Screens().Drop(*_subPages);
    }
}

// Asks the stack instead of keeping a flag, so an entry that the navigator took off by itself is
// not counted.
bool MenuPageManager::IsDispSubMenu() const {
    return _subPages && PageNavigator::IsExist() && PageNavigator::Instance().Screens().Contains(*_subPages);
}

Routine MenuPageManager::LoadHelpData() {
    // Set before the first wait, so that Open and OnClickHelp do not start a second load
    // meanwhile.
    _isLoadingHelp = true;
    const auto operation = AssetBundleManager::LoadAssetAsync<HomeHelpData2>(std::string(HomeHelpData2::kArchive),
                                                                             HomeHelpData2::GetAssetName());
    // Held across the wait and until the routine ends, by whichever return. The asset belongs to
    // the archive, which is why the directory is cloned below before it is kept.
    const ArchiveLease lease(operation);
    if (operation) {
        co_await operation;
    }
    // Cleared before the asset is checked, so that a failed load can be started again.
    _isLoadingHelp = false;
    const auto asset = operation ? operation->GetAsset<HomeHelpData2>() : nullptr;
    if (!asset) {
        co_return;
    }
    HelpDirectoryWrapper2 directory = asset->m_wrapperData.Clone();
    // The filtered topics replace the full list in the copy. The list page shows these same
    // topics, so the index of a pressed button fits _helpDirectory directly.
    directory.m_mainDirectory = directory.FilteredTopics();
    _helpDirectory = std::move(directory);
    // The player may have asked for the help while it was coming.
    if (_menuPageHelpList && _menuPageHelpList->object().active()) {
        _menuPageHelpList->SetData(_helpDirectory->m_mainDirectory, Bind(&MenuPageManager::OnClickHelpButton),
                                   Bind(&MenuPageManager::OnClickBack));
    }
}

void MenuPageManager::OnClickConfig() {
    if (_configPage) {
        GoTo(transit::Menu_MenuPageConfig);
    }
}

namespace {

/// The address comes from the server: only a web page goes to the browser.
void OpenWebAddress(const std::string& url) {
    if (IsWebUrl(url)) {
        OpenWebPage(url);
    }
}

} // namespace

void MenuPageManager::OnClickSupport() {
    OpenWebAddress(BootInfo::Get().supportUrl);
}

void MenuPageManager::OnClickPrivacyPolicy() {
    OpenWebAddress(BootInfo::Get().privacyPolicyUrl);
}

void MenuPageManager::OnClickHelp() {
    // The list is opened first and filled after. If the help is still loading, LoadHelpData finds
    // the list active when it ends and fills it then.
    OpenSubMenu(transit::Menu_MenuPageHelpList);
    if (_menuPageHelpList) {
        // Before the help has come, the list stays empty until it does.
        static const std::vector<HelpMainDirectory> none;
        _menuPageHelpList->SetData(_helpDirectory ? _helpDirectory->m_mainDirectory : none,
                                   Bind(&MenuPageManager::OnClickHelpButton), Bind(&MenuPageManager::OnClickBack));
    }
    // Reached when the load at the menu's opening failed; asking for the help tries again.
    if (!_helpDirectory && !_isLoadingHelp) {
        StartRoutine(LoadHelpData());
    }
}

void MenuPageManager::OnClickHelpButton(int idx) {
    // Refuses a press before the help has come, and an index outside the topics.
    if (!_helpDirectory || idx < 0 || size_t(idx) >= _helpDirectory->m_mainDirectory.size()) {
        return;
    }
    // Kept because OnClickHelpView is told just the place within the topic. Topic 2 and then entry
    // 5 leads to entry 5 of m_mainDirectory[2].
    _helpMainIndex = idx;
    OpenSubMenu(transit::Menu_MenuPageHelpSub);
    if (_menuPageHelpSub) {
        // The topic's way back is OnClickHelp, which shows the list again, and not OnClickBack,
        // which would go to the menu's top.
        _menuPageHelpSub->SetData(_helpDirectory->m_mainDirectory[size_t(idx)].GetList(),
                                  Bind(&MenuPageManager::OnClickHelpView), Bind(&MenuPageManager::OnClickHelp));
    }
}

void MenuPageManager::OnClickHelpView(int idx) {
    _helpSubIndex = idx;
    // The cast makes a negative index huge, so this one comparison refuses it too.
    if (!_helpDirectory || size_t(_helpMainIndex) >= _helpDirectory->m_mainDirectory.size()) {
        return;
    }
    // The entry's index is left to GetDirectoryData; if it gives no page, no dialog opens.
    if (const auto page = _helpDirectory->m_mainDirectory[size_t(_helpMainIndex)].GetDirectoryData(idx)) {
        FeatureDialogs::CreateHelpDialog<HelpDialog>(*page);
    }
}

void MenuPageManager::OnClickInheritMenuTop() {
    GoTo(transit::Menu_MenuPageInheritTop);
}

void MenuPageManager::OnClickBackup() {
    if (!_backupPage) {
        return;
    }
    // The backup page is shown while the code is being fetched, and the callback then moves on to
    // the issue view.
    _backupPage->SetData(Bind([this] { GoTo(transit::Menu_MenuPageInheritIssue); }));
    GoTo(transit::Menu_MenuPageBackup);
}

// MenuPageInheritTop calls this with the server's status, and just after a successful check. The
// state is set before the page is asked for, so it does not open with an old one.
void MenuPageManager::OnClickFacebookInherit(int state) {
    if (_facebookInherit) {
        _facebookInherit->SetLoginState(state);
        GoTo(transit::Menu_MenuPageFacebookInheritIssue);
    }
}

void MenuPageManager::OnClickReturnTitle() {
    CreateAlignedDialog(DialogSizeType::S)
        ->CreateYesNoDialog(Localize("HO_MNU_TIT_01"), Localize("HO_MNU_TIT_02"), Localize("HO_BTN_02"),
                            Localize("HO_BTN_01"), [](int button) {
                                if (button != ClickType::Yes) {
                                    return;
                                }
                                Sound().PlaySeWindowOpen();
                                TransitionManager::Instance().StartTransition(
                                    TransitionManager::TransitionType::Fade, Transition::Mode::Out, 0.5f, [] {
                                        // Done in the transition's callback and not at the press.
                                        // Both flags are cleared before the scene changes, so the
                                        // title scene starts without finding them set.
                                        BootInfo::Get().misc.isStartup = false;
                                        BootInfo::Get().misc.isLoggedIn = false;
                                        SceneHub().OnChangeScene(SceneNames::Home, SceneNames::Title);
                                    });
                            });
}

void MenuPageManager::OnClickSubMenuUserInfo() {
    OpenSubMenu(transit::Menu_MenuPageUserInfo);
}

void MenuPageManager::OnClickSubMenuRight() {
    OpenSubMenu(transit::Menu_MenuPageRight);
}

// Shared by the total and the monthly bonus, which differ in their request, response and call;
// Response must have a loginBonus. The page opens after the server has answered, so a failure
// leaves the player where they were.
template <class Request, class Response>
void MenuPageManager::ShowLoginBonus(const auto& call) {
    if (!_loginBonusPage) {
        return;
    }
    call(Request(), Bind([this](ResponseCode code, std::shared_ptr<Response> response) {
             if (code != ResponseCode::SUCCESS) {
                 return;
             }
             // The header and the footer are separate singletons, and either may be absent.
             if (UserInfoManager::IsExist()) {
                 UserInfoManager::Instance().OnHide();
             }
             if (HomeFooterManager::IsExist()) {
                 HomeFooterManager::Instance().OnHide();
             }
             GoTo(transit::Menu_LoginBonusManager);
             // A reference into the response, which the lambda's shared pointer keeps alive while
             // SetData runs.
             const CLoginBonus& bonus = response->loginBonus;
             // Closing the bonus calls OnClickSubMenuUserInfo, which brings the player back to the
             // page with the two bonus buttons.
             _loginBonusPage->SetData_Normal(bonus, bonus.body, Bind(&MenuPageManager::OnClickSubMenuUserInfo), true,
                                             true);
         }));
}

void MenuPageManager::OnClickLoginConfirm() {
    ShowLoginBonus<Request_login_loginbonus_getTotalCount, Response_login_loginbonus_getTotalCount>(
        QvApi::Call_login_loginbonus_getTotalCount);
}

void MenuPageManager::OnClickMonthlyLoginConfirm() {
    ShowLoginBonus<Request_login_loginbonus_getMonthlyCount, Response_login_loginbonus_getMonthlyCount>(
        QvApi::Call_login_loginbonus_getMonthlyCount);
}

void MenuPageManager::OnClickChangeUserName() {
    // Without this page the mode is not asked for, since nothing would be there to show in it. The
    // stone and policy pages below are treated alike.
    if (_changeNamePage) {
        GoTo(transit::Menu_MenuChangeName);
    }
}

void MenuPageManager::OnClickStoneConfirm() {
    if (_crystalPage) {
        GoTo(transit::Menu_MenuPageCrystalConfirm);
    }
}

void MenuPageManager::OnClickUserPolicy() {
    if (_userPolicyPage) {
        GoTo(transit::Menu_MenuPageUserPolicy);
    }
}

// Opens a dialog over the present page; neither the mode nor the stack changes, so closing it
// needs no way back.
void MenuPageManager::OnClickCopyright() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/copy/"), DialogSizeType::L,
                                            Localize("HO_MNU_CTR_04"));
}

void MenuPageManager::OnClickRightSignage() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/license/"), DialogSizeType::L,
                                            Localize("HO_MNU_CTR_05"));
}

// Opens a sub menu by swapping buttons in place, without a change of mode. Hiding comes after
// showing, so an object in both lists ends up hidden.
void MenuPageManager::OnClickSubMenu(const std::vector<Ref<SceneObject>>& openButton,
                                     const std::vector<Ref<SceneObject>>& closeButton, Ref<AllAlphaAnimation> anim) {
    Sound().PlaySeWindowOpen();
    for (const auto& button : openButton) {
        button->SetActive(true);
    }
    for (const auto& button : closeButton) {
        button->SetActive(false);
    }
    if (anim) {
        anim->Play(false);
    }
    // Still puts the entry on the stack, so that OnClickBack treats the swapped buttons as a sub
    // menu.
    ShowSubPages();
}

void MenuPageManager::OnClickBack() {
    Sound().PlaySeCancel();
    // From the help list the entry is found, so back leads to the menu's top and the entry is
    // dropped. A second press finds none and follows the menu's own way back, out of the menu.
    if (IsDispSubMenu()) {
        // The way back is read while the entry is still on the stack, and the entry is dropped
        // after.
        GoTo(_subPages->wayBack());
        LeaveSubPages();
    } else if (homeScene()) {
        GoTo(wayBack());
    }
}

} // namespace drevan
